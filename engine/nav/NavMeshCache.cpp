/*
 * Maps a scene's name to a file and turns a mesh into checked bytes and back. Storing encodes the
 * mesh behind a header, writes it to a temporary file and renames that over the real one; loading
 * reads the whole file and hands it to decode. Decoding runs its tests in a fixed order, from the
 * magic to the tiles, because the first one that fails picks the status the caller sees: Stale for
 * another format or another input, Damaged for broken bytes.
 */
#include "nav/NavMeshCache.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "nav/ByteReader.h"
#include "nav/Fnv1a.h"

namespace vigil {
namespace {

constexpr std::array<unsigned char, 8> kMagic = {'V', 'G', 'N', 'A', 'V', 'M', 'S', 'H'};
// Must change whenever the header or the layout written by NavMeshData::serialize changes, or
// older files would be parsed under the new layout.
constexpr uint32_t kFormatVersion = 1;
// Magic, format, input hash, payload size, checksum.
constexpr size_t kHeaderSize = 8 + 4 + 8 + 8 + 8;
// Far above any city's mesh; a larger file is not ours and is not read into memory.
constexpr uintmax_t kMaxFileSize = uintmax_t{1} << 30;

struct Header {
  uint32_t version = 0;
  uint64_t inputHash = 0;
  uint64_t payloadSize = 0;
};

// Over the header after the magic and the payload, so a flipped bit anywhere is noticed.
uint64_t checksumOf(const Header& h, std::span<const unsigned char> payload) {
  Fnv1a sum;
  sum.addValue(h.version);
  sum.addValue(h.inputHash);
  sum.addValue(h.payloadSize);
  sum.add(payload);
  return sum.value();
}

NavMeshCache::Read notUsed(NavMeshCache::Status status, std::string problem) {
  return {status, std::nullopt, std::move(problem)};
}

}  // namespace

// "old town/2" becomes "old_town_2.navmesh", and an empty name "_.navmesh". Dots and separators
// are replaced too, so the result stays directly inside the folder. Two scenes whose names differ
// just in such characters share a file.
std::filesystem::path NavMeshCache::fileFor(const std::string& scene) const {
  std::string name = scene.empty() ? "_" : scene;
  for (char& c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_';
    if (!plain) c = '_';
  }
  return folder_ / (name + ".navmesh");
}

std::vector<unsigned char> NavMeshCache::encode(uint64_t inputHash, const NavMeshData& data) {
  const std::vector<unsigned char> payload = data.serialize();
  const Header h{kFormatVersion, inputHash, payload.size()};
  std::array<unsigned char, kHeaderSize> head{};
  size_t at = 0;
  // Fields are copied one by one in native byte order, so the padding inside Header does not reach
  // the file. The payload starts at byte 36.
  const auto put = [&head, &at](const auto& value) {
    std::memcpy(head.data() + at, &value, sizeof value);
    at += sizeof value;
  };
  put(kMagic);
  put(h.version);
  put(h.inputHash);
  put(h.payloadSize);
  put(checksumOf(h, payload));
  std::vector<unsigned char> out(head.begin(), head.end());
  out.resize(kHeaderSize + payload.size());
  std::copy(payload.begin(), payload.end(), out.begin() + kHeaderSize);
  return out;
}

NavMeshCache::Read NavMeshCache::decode(std::span<const unsigned char> bytes, uint64_t inputHash) {
  ByteReader in(bytes);
  const auto magic = in.take(kMagic.size());
  if (magic.size() != kMagic.size() || !std::equal(magic.begin(), magic.end(), kMagic.begin())) {
    return notUsed(Status::Damaged, "it is not a navigation mesh file");
  }
  Header h;
  uint64_t checksum = 0;
  if (!in.read(h.version) || !in.read(h.inputHash) || !in.read(h.payloadSize) ||
      !in.read(checksum)) {
    return notUsed(Status::Damaged, "its header is cut short");
  }
  // Tested ahead of the checksum, so that a file of another format counts as Stale even if its
  // later bytes are laid out differently.
  if (h.version != kFormatVersion) {
    return notUsed(Status::Stale, "it was written in format " + std::to_string(h.version));
  }
  // Bytes too many fail here as well as bytes too few.
  if (h.payloadSize != in.remaining()) return notUsed(Status::Damaged, "it is cut short");
  const auto payload = in.take(in.remaining());
  if (checksumOf(h, payload) != checksum) {
    return notUsed(Status::Damaged, "its checksum does not match");
  }
  // Compared after the checksum, so a flipped bit in the stored hash shows up as damage and not as
  // a changed scene, and before the tiles are parsed, which a stale file does not need.
  if (h.inputHash != inputHash) return notUsed(Status::Stale, "the scene has changed");
  std::string problem;
  auto data = NavMeshData::deserialize(payload, &problem);
  if (!data) return notUsed(Status::Damaged, problem);
  return {Status::Loaded, std::move(data), {}};
}

NavMeshCache::Read NavMeshCache::load(const std::string& scene, uint64_t inputHash) const {
  const std::filesystem::path file = fileFor(scene);
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) {
    if (!std::filesystem::exists(file, ec)) return notUsed(Status::Missing, {});
    return notUsed(Status::Damaged, "it cannot be read (" + ec.message() + ")");
  }
  if (size > kMaxFileSize) return notUsed(Status::Damaged, "it is far too large");
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes(static_cast<size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    return notUsed(Status::Damaged,
                   std::string("it cannot be read (") + std::strerror(errno) + ")");
  }
  return decode(bytes, inputHash);
}

bool NavMeshCache::store(const std::string& scene, uint64_t inputHash, const NavMeshData& data,
                         std::string* error) const {
  const auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) return fail("cannot create " + folder_.string() + ": " + ec.message());
  const std::filesystem::path file = fileFor(scene);
  std::filesystem::path temp = file;
  temp += ".tmp";
  const std::vector<unsigned char> bytes = encode(inputHash, data);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a full disk shows in the stream state tested next,
    // and the file is released before the rename.
    out.close();
    if (!out) return fail("cannot write " + temp.string() + ": " + std::strerror(errno));
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    // The text is built first because remove overwrites ec.
    const std::string why = "cannot replace " + file.string() + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return fail(why);
  }
  return true;
}

}  // namespace vigil

/*
 * Writes a mesh as a flat run of bytes and reads it back. Both directions go through the grid's
 * origin, tile width and limits, then a tile count, then a size and a blob per tile. Reading
 * checks the grid first, because the tile checks measure each blob against it.
 */
#include "nav/NavMeshData.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "nav/ByteReader.h"
#include "nav/NavTileCheck.h"

namespace vigil {
namespace {

// log2 of a power of two, or -1 for anything else.
int exponentOf(int v) {
  // 1024 gives 10, 1 gives 0, and 0, 1000 or a negative number gives -1.
  const auto u = static_cast<unsigned>(v);
  return v > 0 && std::has_single_bit(u) ? std::countr_zero(u) : -1;
}

std::string checkLayout(const NavMeshData& d) {
  // NaN fails the comparison, so it counts as out of range.
  const auto inRange = [](float v) { return std::abs(v) <= NavMeshData::kMaxCoordinate; };
  if (!inRange(d.origin.x) || !inRange(d.origin.y) || !inRange(d.origin.z)) {
    return "the grid origin is out of range";
  }
  if (!inRange(d.tileWidth) || !(d.tileWidth >= NavMeshData::kMinTileWidth)) {
    return "the tile width is out of range";
  }
  // With 256 tiles and 16384 polygons this is 8 + 14 = 22 bits, which just fits.
  const int tileBits = exponentOf(d.maxTiles), polyBits = exponentOf(d.maxPolys);
  if (tileBits < 0 || polyBits < 0 || tileBits + polyBits > NavMeshData::kIndexBits) {
    return "the tile and polygon limits do not fit a polygon reference";
  }
  return {};
}

}  // namespace

std::vector<unsigned char> NavMeshData::serialize() const {
  std::vector<unsigned char> out;
  // The fields go out in the order and with the types deserialize reads them.
  appendBytes(out, origin);
  appendBytes(out, tileWidth);
  appendBytes(out, maxTiles);
  appendBytes(out, maxPolys);
  appendBytes(out, static_cast<uint32_t>(tiles.size()));
  for (const auto& tile : tiles) {
    appendBytes(out, static_cast<uint32_t>(tile.size()));
    out.insert(out.end(), tile.begin(), tile.end());
  }
  return out;
}

std::optional<NavMeshData> NavMeshData::deserialize(std::span<const unsigned char> bytes,
                                                    std::string* error) {
  const auto fail = [error](std::string why) -> std::optional<NavMeshData> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  ByteReader in(bytes);
  NavMeshData d;
  uint32_t tileCount = 0;
  if (!in.read(d.origin) || !in.read(d.tileWidth) || !in.read(d.maxTiles) || !in.read(d.maxPolys) ||
      !in.read(tileCount)) {
    return fail("the mesh header is cut short");
  }
  if (std::string why = checkLayout(d); !why.empty()) return fail(why);
  // The cast keeps the value, since checkLayout lets through positive powers of two alone. The
  // bound also keeps a made-up count from reserving more than 2^22 entries.
  if (tileCount > static_cast<uint32_t>(d.maxTiles)) return fail("more tiles than the grid holds");
  d.tiles.reserve(tileCount);
  for (uint32_t i = 0; i < tileCount; ++i) {
    uint32_t size = 0;
    if (!in.read(size)) return fail("tile " + std::to_string(i) + " is cut short");
    const auto blob = in.take(size);
    if (blob.size() != size) return fail("tile " + std::to_string(i) + " is cut short");
    if (std::string why = checkNavTile(blob, d); !why.empty()) {
      return fail("tile " + std::to_string(i) + ": " + why);
    }
    d.tiles.emplace_back(blob.begin(), blob.end());
  }
  if (in.remaining() != 0) return fail("bytes follow the last tile");
  return d;
}

}  // namespace vigil

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "nav/NavMeshData.h"

namespace vigil {

// Navigation meshes kept on disk, one file per scene, so that loading a scene again skips the
// build. A file is used only when it was made from the same input (its hash) by this format,
// and only after its checksum and every tile in it have been checked; anything else is
// reported and the caller builds the mesh again.
class NavMeshCache {
 public:
  enum class Status { Loaded, Missing, Stale, Damaged };
  struct Read {
    Status status = Status::Missing;
    std::optional<NavMeshData> data;  // when Loaded
    std::string problem;              // why a Stale or Damaged file was not used
  };

  explicit NavMeshCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::filesystem::path fileFor(const std::string& scene) const;
  Read load(const std::string& scene, uint64_t inputHash) const;
  // Replaces the scene's file in one step, so a crash mid-write leaves the old file or none.
  // False, with the reason in *error, when it cannot be written.
  bool store(const std::string& scene, uint64_t inputHash, const NavMeshData& data,
             std::string* error) const;

  // The file's bytes: a header (format, input hash, payload size, checksum) and the mesh.
  static std::vector<unsigned char> encode(uint64_t inputHash, const NavMeshData& data);
  static Read decode(std::span<const unsigned char> bytes, uint64_t inputHash);

 private:
  std::filesystem::path folder_;
};

}  // namespace vigil

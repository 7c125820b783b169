// Feeds arbitrary bytes to the navigation mesh cache, once as a whole cache file and once as the
// mesh inside one (past the checksum, which random bytes never match). Reading must never
// crash, and whatever is accepted must hold up under Detour's queries and a crowd walking it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "core/Log.h"
#include "nav/NavCrowd.h"
#include "nav/NavMesh.h"
#include "nav/NavMeshCache.h"
#include "nav/NavMeshData.h"

namespace {

void walk(std::optional<vigil::NavMeshData> data) {
  if (!data) return;
  std::string error;
  const auto mesh = vigil::NavMesh::create(std::move(*data), &error);
  if (!mesh) return;
  const auto from = mesh->nearestAnywhere({0, 0, 0});
  const auto to = mesh->nearestAnywhere({40, 5, 40});
  if (!from || !to) return;
  mesh->nearestOnIsland({-10, 0, 25}, mesh->islandOf(from->polygon));
  const auto crowd = vigil::NavCrowd::create(*mesh, 4);
  if (!crowd) return;
  const int agent = crowd->add(*from, {});
  if (agent < 0) return;
  crowd->requestMove(agent, *to);
  for (int i = 0; i < 10; ++i) crowd->update(0.1f);
  crowd->nearPathEnd(agent, 1.0f);
  crowd->remainingDistance(agent);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vigil::Log::setConsoleEnabled(false);
  const std::span<const unsigned char> bytes(data, size);
  // The input hash the file claims (after the 8-byte magic and the 4-byte format), so that a
  // file is judged on everything else.
  uint64_t claimed = 0;
  if (size >= 20) std::memcpy(&claimed, data + 12, sizeof claimed);
  walk(vigil::NavMeshCache::decode(bytes, claimed).data);
  std::string error;
  walk(vigil::NavMeshData::deserialize(bytes, &error));
  return 0;
}

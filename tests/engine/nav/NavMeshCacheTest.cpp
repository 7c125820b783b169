/*
 * Checks that a built navigation mesh survives the trip through its cache file, and that stale or
 * damaged data leads to a rebuild instead of a bad mesh. The scene tests load the yard repeatedly
 * and tell from the log whether the mesh was built or read. The tile tests go below the checksum:
 * they corrupt single fields, encode the result afresh and expect decode to name the problem. The
 * builder tests cover the source of that data, its independence of the thread count and its
 * refusal of unusable input.
 */
#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

#include "Yard.h"
#include "nav/NavMesh.h"
#include "nav/NavMeshBuilder.h"
#include "nav/NavMeshCache.h"

namespace vigil::test {
namespace {

using Bytes = std::vector<unsigned char>;

// Binary mode keeps the bytes as they are. A file that cannot be opened yields an empty vector,
// not an error.
Bytes readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncating matters for the shortened cases, where old bytes would otherwise remain at the end.
// The temporary stream closes with the statement, so the next load sees the complete file.
void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

int errorCount(const LogCapture& log) {
  int n = 0;
  for (const LogEntry& e : log.entries()) n += e.level == LogLevel::Error ? 1 : 0;
  return n;
}

TEST(NavMeshCache, ASecondLoadReadsTheMeshTheFirstOneBuilt) {
  YardApp app;
  app.loadScene("Yard", Yard::build);
  EXPECT_TRUE(app.log().contains("navigation mesh for 'Yard' built"));
  const std::vector<Vec3> built = app.navigation().debugTriangles();
  ASSERT_FALSE(built.empty());

  // Cleared so that the first load's "built" message cannot satisfy or spoil the checks on the
  // second.
  app.log().clear();
  app.loadScene("Yard");
  EXPECT_TRUE(app.log().contains("navigation mesh for 'Yard' read from"));
  EXPECT_FALSE(app.log().contains("built"));
  // Compared exactly: reading from the cache must not alter a single coordinate.
  EXPECT_EQ(app.navigation().debugTriangles(), built);
}

TEST(NavMeshCache, AChangedSceneIsBuiltAgain) {
  YardApp app;
  Vec3 crate(5, 0.5f, 5);
  app.loadScene("Yard", [&crate](Scene& s) {
    Yard::build(s);
    addBox(s, "Crate", crate, {1, 0.5f, 1});
  });
  const std::vector<Vec3> before = app.navigation().debugTriangles();

  // The scene's builder holds the crate's position by reference, so this changes what the next
  // load builds under the same name.
  crate.x = 8;
  app.log().clear();
  app.loadScene("Yard");
  EXPECT_TRUE(app.log().contains(LogLevel::Info, "is out of date (the scene has changed)"));
  EXPECT_TRUE(app.log().contains("navigation mesh for 'Yard' built"));
  EXPECT_NE(app.navigation().debugTriangles(), before);
  // A stale cache is an ordinary event, logged as information and not as an error.
  EXPECT_EQ(errorCount(app.log()), 0);
}

TEST(NavMeshCache, ADamagedFileIsReportedOnceAndBuiltAgain) {
  struct Case {
    const char* name;
    std::function<void(Bytes&)> damage;
  };
  // The damage ranges from a missing body to a single wrong bit. Offsets such as 40 bytes from the
  // end count on the file being longer than that.
  const Case cases[] = {
      {"emptied", [](Bytes& b) { b.clear(); }},
      {"cut short", [](Bytes& b) { b.resize(b.size() / 2); }},
      {"a flipped bit in a tile", [](Bytes& b) { b[b.size() - 40] ^= 0x10; }},
      {"a flipped bit in the header", [](Bytes& b) { b[12] ^= 0x01; }},
      {"overwritten", [](Bytes& b) { std::fill(b.begin(), b.end(), 0x5a); }},
  };
  for (const Case& c : cases) {
    YardApp app;
    app.loadScene("Yard", Yard::build);
    const std::vector<Vec3> built = app.navigation().debugTriangles();
    const auto file = app.navigation().cache().fileFor("Yard");
    Bytes bytes = readFile(file);
    c.damage(bytes);
    writeFile(file, bytes);

    app.log().clear();
    app.loadScene("Yard");
    // Exactly one: the damage is neither silent nor reported again by the rebuild.
    EXPECT_EQ(errorCount(app.log()), 1) << c.name;
    EXPECT_TRUE(app.log().contains(LogLevel::Error,
                                   "navigation mesh cache " + file.string() + " is damaged"))
        << c.name;
    EXPECT_TRUE(app.log().contains("navigation mesh for 'Yard' built")) << c.name;
    EXPECT_EQ(app.navigation().debugTriangles(), built) << c.name;

    // The third load must read again, which shows that the rebuild replaced the damaged file.
    app.log().clear();
    app.loadScene("Yard");
    EXPECT_TRUE(app.log().contains("read from")) << c.name;
  }
}

// A mesh of a few tiles, as the builder makes it.
NavMeshData smallMesh() {
  NavGeometry geometry;
  geometry.addBox(glm::translate(Mat4(1.0f), Vec3(0, -0.5f, 0)), {12, 0.5f, 12});
  geometry.addBox(glm::translate(Mat4(1.0f), Vec3(0, 1.5f, 0)), {6, 1.5f, 0.5f});
  std::string error;
  NavMeshData data = NavMeshBuilder::build(geometry, {}, 2, &error);
  // A helper that returns a value cannot use the ASSERT macros, so a failed build is recorded here
  // and execution goes on.
  EXPECT_EQ(error, "");
  return data;
}

// Writes a value into raw tile bytes at the place a field has in the live mesh. The field pointer
// must point into t.data; its distance from there is the offset in the raw tile, as both share one
// layout. The header's version, for instance, follows a 4-byte magic and lands at offset 4. The
// width written is that of T, so the argument must have the field's own type, hence the casts to
// unsigned short and unsigned char at the calls.
template <class T>
void put(Bytes& tile, const dtMeshTile& t, const void* field, T value) {
  const auto offset = static_cast<const unsigned char*>(field) - t.data;
  std::memcpy(tile.data() + offset, &value, sizeof value);
}

TEST(NavMeshCache, RefusesTilesThatWouldLeadDetourAstrayWhateverTheChecksumSays) {
  const NavMeshData original = smallMesh();
  ASSERT_GT(original.tiles.size(), 1u);
  std::string why;
  const auto made = NavMesh::create(original, &why);
  ASSERT_NE(made, nullptr) << why;
  const NavMesh& mesh = *made;
  // The mesh works in copies of the tiles; tile 0 is the one in its place.
  dtMeshHeader placed;
  // Copied out because a byte vector is no header object. Its cell coordinates then identify the
  // same tile in the mesh, whose slots need not follow the order of the data.
  std::memcpy(&placed, original.tiles[0].data(), sizeof placed);
  const dtMeshTile* first = nullptr;
  for (int i = 0; !first && i < mesh.detour().getMaxTiles(); ++i) {
    // Unused slots have no header and are skipped.
    const dtMeshTile* t = mesh.detour().getTile(i);
    if (t->header && t->header->x == placed.x && t->header->y == placed.y) first = t;
  }
  ASSERT_NE(first, nullptr);
  const dtMeshTile& t = *first;
  const dtMeshHeader& h = *t.header;
  // In Detour's search tree a node with a non-negative index is a leaf naming a polygon; a
  // negative one tells how many nodes to skip when its box is missed. One of each kind is needed
  // for the cases below.
  const int leaf = [&] {
    for (int i = 0; i < h.bvNodeCount; ++i) {
      if (t.bvTree[i].i >= 0) return i;
    }
    return -1;
  }();
  const int branch = [&] {
    for (int i = 0; i < h.bvNodeCount; ++i) {
      if (t.bvTree[i].i < 0) return i;
    }
    return -1;
  }();
  ASSERT_GE(leaf, 0);
  ASSERT_GE(branch, 0);
  // An edge inside the tile and one on its border, as (polygon, edge).
  const auto findEdge = [&](bool toNextTile) {
    for (int p = 0; p < h.polyCount; ++p) {
      for (int j = 0; j < t.polys[p].vertCount; ++j) {
        const unsigned short nei = t.polys[p].neis[j];
        // A neighbour of 0 means a solid edge. The external link bit marks an edge to the next
        // tile; without it the value is a polygon index plus one.
        if (nei != 0 && ((nei & DT_EXT_LINK) != 0) == toNextTile) return std::pair(p, j);
      }
    }
    return std::pair(-1, -1);
  };
  const auto [inner, innerEdge] = findEdge(false);
  const auto [outer, outerEdge] = findEdge(true);
  ASSERT_GE(inner, 0);
  ASSERT_GE(outer, 0);

  struct Case {
    const char* name;
    std::function<void(Bytes&)> damage;
    const char* problem;
  };
  // Each case pairs one kind of damage with a part of the message expected for it. Many values sit
  // just past the limit, such as a corner index equal to the vertex count, so an off-by-one in the
  // check would show.
  const Case cases[] = {
      {"another version", [&](Bytes& b) { put(b, t, &h.version, h.version + 1); },
       "not a tile of this Detour version"},
      {"too many polygons", [&](Bytes& b) { put(b, t, &h.polyCount, original.maxPolys + 1); },
       "polygon count is out of range"},
      {"no room for links", [&](Bytes& b) { put(b, t, &h.maxLinkCount, 0); }, "no room for links"},
      {"a count that does not match the size", [&](Bytes& b) { put(b, t, &h.vertCount, 3); },
       "size does not match"},
      {"cut short", [](Bytes& b) { b.erase(b.end() - 4, b.end()); }, "size does not match"},
      {"a polygon corner past the vertices",
       [&](Bytes& b) { put(b, t, &t.polys[0].verts[0], static_cast<unsigned short>(h.vertCount)); },
       "missing vertex"},
      {"a neighbour past the polygons",
       [&](Bytes& b) {
         // Neighbours count from one, so polyCount is still valid and polyCount + 1 is the first
         // that is not.
         put(b, t, &t.polys[0].neis[0], static_cast<unsigned short>(h.polyCount + 1));
       },
       "missing neighbour"},
      {"a detail mesh past its triangles",
       [&](Bytes& b) { put(b, t, &t.detailMeshes[0].triBase, unsigned(h.detailTriCount)); },
       "detail mesh runs past"},
      {"a detail triangle corner past the vertices",
       [&](Bytes& b) { put(b, t, &t.detailTris[0], static_cast<unsigned char>(250)); },
       "detail triangle names a missing vertex"},
      {"a search tree leaf past the polygons",
       [&](Bytes& b) { put(b, t, &t.bvTree[leaf].i, h.polyCount); }, "search tree"},
      {"a search tree skip past the end",
       [&](Bytes& b) { put(b, t, &t.bvTree[branch].i, -(h.bvNodeCount + 1)); }, "search tree"},
      {"a vertex that is not a number",
       [&](Bytes& b) { put(b, t, &t.verts[0], std::numeric_limits<float>::quiet_NaN()); },
       "vertex is out of range"},
      {"a vertex far beyond any world", [&](Bytes& b) { put(b, t, &t.verts[4], 1e30f); },
       "vertex is out of range"},
      {"a tile out of its cell", [&](Bytes& b) { put(b, t, &h.x, h.x == 0 ? 1 : 0); },
       "does not cover its cell"},
      {"a polygon wound the wrong way",
       [&](Bytes& b) {
         // Both values come from the mesh's untouched copy, not from the bytes being changed, so
         // the second write still sees the original corner.
         const dtPoly& p = t.polys[0];
         put(b, t, &p.verts[0], p.verts[1]);
         put(b, t, &p.verts[1], p.verts[0]);
       },
       "not convex"},
      {"a neighbour that does not share the edge",
       [&](Bytes& b) {
         // Picks the next polygon in one-based numbering, wrapping at the end. With 5 polygons, 2
         // becomes 3 and 5 becomes 1. Should that be the polygon itself, the next line moves on
         // once more, so the reference is in range but wrong. At least three polygons are needed
         // for it to differ from the true neighbour.
         const auto other =
             static_cast<unsigned short>((t.polys[inner].neis[innerEdge] % h.polyCount) + 1);
         put(b, t, &t.polys[inner].neis[innerEdge],
             other == inner + 1 ? other % h.polyCount + 1 : other);
       },
       "neighbour"},
      {"an edge to the next tile off the border",
       [&](Bytes& b) {
         const unsigned short nei = t.polys[outer].neis[outerEdge];
         // The low bits name the tile side, and flipping the 4 turns it into the opposite side
         // while the external link bit stays set.
         put(b, t, &t.polys[outer].neis[outerEdge], static_cast<unsigned short>(nei ^ 4));
       },
       "not on the border"},
      {"a detail mesh without outline",
       [&](Bytes& b) {
         for (int i = 0; i < t.detailMeshes[0].triCount; ++i) {
           // A detail triangle takes four bytes, three corners and then its edge flags. Triangle 1
           // therefore has its flags at 1 * 4 + 3 = 7. Clearing them leaves no edge marked as part
           // of the polygon's outline.
           const auto at = (t.detailMeshes[0].triBase + static_cast<unsigned>(i)) * 4 + 3;
           put(b, t, &t.detailTris[at], static_cast<unsigned char>(0));
         }
       },
       "no outline"},
  };
  constexpr uint64_t kHash = 42;
  // The undamaged mesh has to load first, otherwise the refusals below would prove nothing.
  ASSERT_EQ(NavMeshCache::decode(NavMeshCache::encode(kHash, original), kHash).status,
            NavMeshCache::Status::Loaded);
  for (const Case& c : cases) {
    NavMeshData damaged = original;
    c.damage(damaged.tiles[0]);
    // Encoding after the damage gives the bytes a matching checksum and hash, so the refusal must
    // come from examining the tile itself.
    const NavMeshCache::Read read =
        NavMeshCache::decode(NavMeshCache::encode(kHash, damaged), kHash);
    EXPECT_EQ(read.status, NavMeshCache::Status::Damaged) << c.name;
    EXPECT_NE(read.problem.find("tile 0: "), std::string::npos) << c.name << ": " << read.problem;
    EXPECT_NE(read.problem.find(c.problem), std::string::npos) << c.name << ": " << read.problem;
  }
}

TEST(NavMeshBuilder, BuildsTheSameMeshOnOneThreadAsOnManyAndTheCacheTakesItBack) {
  NavGeometry geometry;
  geometry.addBox(glm::translate(Mat4(1.0f), Vec3(0, -0.5f, 0)), {30, 0.5f, 30});
  geometry.addBox(glm::translate(Mat4(1.0f), Vec3(3, 1.5f, -4)), {10, 1.5f, 0.5f});
  std::string error;
  const NavMeshData one = NavMeshBuilder::build(geometry, {}, 1, &error);
  const NavMeshData many = NavMeshBuilder::build(geometry, {}, 8, &error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(static_cast<int>(one.tiles.size()), NavMeshBuilder::tileCount(geometry, {}));
  // Comparing the serialized bytes also covers the order of the tiles, which must not depend on
  // which thread finishes first.
  EXPECT_EQ(one.serialize(), many.serialize());
  const NavMeshCache::Read read = NavMeshCache::decode(NavMeshCache::encode(7, one), 7);
  EXPECT_EQ(read.status, NavMeshCache::Status::Loaded) << read.problem;
}

TEST(NavMeshBuilder, RefusesInputItCannotBuildFrom) {
  struct Case {
    const char* name;
    std::function<void(NavGeometry&, NavBuildSettings&)> spoil;
    const char* error;
  };
  const Case cases[] = {
      {"a vertex that is not a number",
       [](NavGeometry& g, NavBuildSettings&) { g.vertices[0].y = std::nanf(""); }, "out of range"},
      {"a vertex far beyond any world",
       [](NavGeometry& g, NavBuildSettings&) { g.vertices[1].x = 3e5f; }, "out of range"},
      {"an index past the vertices",
       [](NavGeometry& g, NavBuildSettings&) {
         // Valid indices end at size - 1, so this is the first one out of range.
         g.indices[0] = static_cast<int>(g.vertices.size());
       },
       "missing vertex"},
      {"no cell size", [](NavGeometry&, NavBuildSettings& s) { s.cellSize = 0; }, "settings"},
      {"tiles too small to hold anything",
       [](NavGeometry&, NavBuildSettings& s) { s.tileSize = 2; }, "settings"},
      {"a radius too wide for the cells",
       [](NavGeometry&, NavBuildSettings& s) { s.cellSize = 0.001f; }, "settings"},
      {"more tiles than references can name",
       [](NavGeometry& g, NavBuildSettings& s) {
         // A floor 4000 m across cut into small tiles pushes the tile count beyond what a polygon
         // reference has bits for.
         g.addBox(Mat4(1.0f), {2000, 0.5f, 2000});
         s.tileSize = 16;
       },
       "too many"},
  };
  for (const Case& c : cases) {
    NavGeometry geometry;
    // A plain box that is fine by itself, so the refusal is due to what spoil changes.
    geometry.addBox(Mat4(1.0f), {5, 0.5f, 5});
    NavBuildSettings settings;
    c.spoil(geometry, settings);
    std::string error;
    const NavMeshData data = NavMeshBuilder::build(geometry, settings, 2, &error);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    // A refused build must not hand back part of a mesh.
    EXPECT_TRUE(data.tiles.empty()) << c.name;
  }
}

}  // namespace
}  // namespace vigil::test

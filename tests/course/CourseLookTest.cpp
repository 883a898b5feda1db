// The course's surroundings: each ground profile changes the land beyond
// the banks and leaves the rideable width and the trees within reach
// alone; the scene's sun is baked into the snow; feature defaults come from
// one table that scene data can tune.
#include <map>

#include <nlohmann/json.hpp>

#include "course/CourseGenerator.h"
#include "course/CourseMeshes.h"
#include "platform/core/Runtime.h"
#include "support/TestRuntime.h"

namespace coursetest {
namespace {

using powderline::CourseLayout;
using powderline::CourseSettings;
using powderline::CourseShape;

CourseSettings WithProfile(const std::string& profile) {
  CourseSettings s;
  s.seed = 21;
  s.loopLength = 300;
  s.after = 100;
  s.profile = profile;
  return s;
}

// An alpine course of one ground profile, built as the generator builds it.
struct AlpineCourse {
  explicit AlpineCourse(const std::string& profile)
      : settings(WithProfile(profile)),
        shape(settings),
        theme(powderline::CourseTheme::Named("alpine")),
        layout(CourseLayout::Build(settings, shape, theme)) {}
  CourseSettings settings;
  CourseShape shape;
  powderline::CourseTheme theme;
  CourseLayout layout;
};

struct ProfileCase {
  const char* profile;
  float farDrop;  // sign of the ground 50 units beyond the bank, against the bank's top: +1 rises, -1 falls
  float farDropLeft;
};

class CourseProfileTest : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(CourseProfileTest, ChangesOnlyTheLandBeyondTheRideableWidth) {
  const ProfileCase& c = GetParam();
  CourseSettings valley = WithProfile("valley"), s = WithProfile(c.profile);
  CourseShape base(valley), shape(s);
  for (float z : {0.0f, 77.0f, 150.0f})
    for (float x = -shape.halfWidth(); x <= shape.halfWidth(); x += 2.0f)
      ASSERT_FLOAT_EQ(shape.Height(x, z), base.Height(x, z)) << c.profile << " x " << x << " z " << z;
  // Continuous past the edge, then rising or falling away as the profile has it.
  float edge = shape.halfWidth();
  EXPECT_NEAR(shape.Height(edge + 0.01f, 40), shape.Height(edge, 40), 0.05f);
  float right = shape.Height(edge + 50, 40) - shape.Height(edge, 40);
  float left = shape.Height(-edge - 50, 40) - shape.Height(-edge, 40);
  EXPECT_EQ(right > 0, c.farDrop > 0) << c.profile << " right " << right;
  EXPECT_EQ(left > 0, c.farDropLeft > 0) << c.profile << " left " << left;

  // The trees the rider can reach stand where they stand on the valley.
  auto reachable = [](const CourseSettings& settings) {
    CourseShape sh(settings);
    CourseLayout layout = CourseLayout::Build(settings, sh, powderline::CourseTheme::Named(settings.theme));
    std::vector<std::array<float, 3>> out;
    for (const auto& t : layout.trees)
      if (t.trigger) out.push_back({t.base.x, t.base.z, t.height});
    return out;
  };
  auto here = reachable(s);
  EXPECT_GT(here.size(), 20u);
  EXPECT_EQ(here, reachable(valley));
}

INSTANTIATE_TEST_SUITE_P(Profiles, CourseProfileTest,
                         ::testing::Values(ProfileCase{"valley", 1, 1}, ProfileCase{"gully", 1, 1},
                                           ProfileCase{"bowl", 1, 1}, ProfileCase{"ridge", -1, -1},
                                           ProfileCase{"view", -1, 1}),
                         [](const auto& info) { return std::string(info.param.profile); });

TEST(CourseLightTest, TheSunSideOfABankIsBrighterThanItsShadeSide) {
  CourseSettings s = WithProfile("valley");
  s.banks = 6;
  CourseShape shape(s);
  CourseLayout layout = CourseLayout::Build(s, shape, powderline::CourseTheme::Named("alpine"));
  layout.trees.clear();  // no tree shadows: the faces alone
  powderline::CourseLight light;
  light.toSun = pl::Vector3{1, 0.6f, 0}.normalized();  // low in the +x sky
  powderline::CourseMeshes meshes(layout, shape, powderline::CourseTheme::Named("alpine"), light);
  // The bank on the -x side faces +x, towards the sun; the +x bank faces away.
  float sunSide = 0, shadeSide = 0, flat = 0;
  for (const auto& piece : meshes.TakePieces()) {
    if (piece.surface != powderline::CourseMeshes::Snow) continue;
    for (size_t i = 0; i < piece.mesh.vertices.size(); ++i) {
      const pl::Vector3& p = piece.mesh.vertices[i];
      float b = piece.mesh.colors[i].r + piece.mesh.colors[i].g + piece.mesh.colors[i].b;
      if (std::abs(p.x + shape.halfWidth() + 8) < 1.5f) sunSide = std::max(sunSide, b);
      if (std::abs(p.x - shape.halfWidth() - 8) < 1.5f) shadeSide = std::max(shadeSide, b);
      if (std::abs(p.x) < 1) flat = std::max(flat, b);
    }
  }
  EXPECT_GT(sunSide, flat);
  EXPECT_GT(flat, shadeSide * 1.1f);
}

// Each chunk of trees beside the course is drawn in full until the detail
// distance, as lighter trees of the same height from there and as single
// tiers far away: the bands meet without a gap, all take the scene's light,
// and each costs fewer triangles than the one before.
TEST(CourseTreeBandsTest, FullTreesNearAndLighterTreesOfTheSameHeightFar) {
  using M = powderline::CourseMeshes;
  const AlpineCourse course("valley");
  const CourseShape& shape = course.shape;
  const auto& theme = course.theme;
  const CourseLayout& layout = course.layout;
  powderline::CourseLight dim;
  dim.sun = dim.sun * 0.5f;
  dim.sky = dim.sky * 0.5f;
  std::vector<M::Piece> pieces = M(layout, shape, theme).TakePieces();
  std::vector<M::Piece> dimPieces = M(layout, shape, theme, dim).TakePieces();
  ASSERT_EQ(pieces.size(), dimPieces.size());
  const std::pair<float, float> bands[] = {
      {0.0f, M::kTreeDetailUntil}, {M::kTreeDetailUntil, M::kTreeFarFrom}, {M::kTreeFarFrom, 0.0f}};
  std::map<int, const M::Piece*> crowns[3];
  for (size_t i = 0; i < pieces.size(); ++i) {
    const M::Piece& p = pieces[i];
    if (p.surface != M::Plain || (p.drawFrom == 0 && p.drawUntil == 0)) continue;
    int band = -1;
    for (int b = 0; b < 3; ++b)
      if (p.drawFrom == bands[b].first && p.drawUntil == bands[b].second) band = b;
    ASSERT_GE(band, 0) << "a band from " << p.drawFrom << " until " << p.drawUntil;
    crowns[band][p.chunk] = &p;
    // Half the light, half the colour: the light is baked in every band.
    ASSERT_EQ(dimPieces[i].mesh.colors.size(), p.mesh.colors.size());
    for (size_t v = 0; v < p.mesh.colors.size(); v += 17)
      EXPECT_NEAR(dimPieces[i].mesh.colors[v].g * 2, p.mesh.colors[v].g, 1e-3f) << "chunk " << p.chunk;
  }
  ASSERT_GT(crowns[0].size(), 5u);
  auto top = [](const pl::MeshData& m) {
    float y = -1e9f;
    for (const auto& v : m.vertices) y = std::max(y, v.y);
    return y;
  };
  size_t triangles[3] = {};
  for (int b = 0; b < 3; ++b) {
    EXPECT_EQ(crowns[b].size(), crowns[0].size()) << "band " << b;
    for (const auto& [chunk, piece] : crowns[b]) {
      ASSERT_TRUE(crowns[0].count(chunk)) << "chunk " << chunk;
      triangles[b] += piece->mesh.indices.size() / 3;
      if (b == 1) EXPECT_NEAR(top(piece->mesh), top(crowns[0][chunk]->mesh), 1.0f) << "chunk " << chunk;
    }
  }
  EXPECT_LT(triangles[1] * 10, triangles[0] * 6);
  EXPECT_LT(triangles[2] * 10, triangles[1] * 8);
}

// The snow is drawn at three levels of detail, chunk by chunk: the levels
// meet without a gap in distance, each costs a fraction of the one before,
// and where two chunks of different levels meet, each one's skirt reaches
// below the other's edge, so no seam ever opens onto the sky.
TEST(CourseTerrainLevelsTest, CoarserFarAndSeamsClosedBetweenLevels) {
  using M = powderline::CourseMeshes;
  const AlpineCourse course("bowl");
  std::map<int, pl::MeshData> levels[M::kTerrainLevels];
  for (M::Piece& p : M(course.layout, course.shape, course.theme).TakePieces()) {
    if (p.surface != M::Snow || (p.drawFrom == 0 && p.drawUntil == 0)) continue;
    int level = -1;
    for (int l = 0; l < M::kTerrainLevels; ++l) {
      const float from = l == 0 ? 0 : M::kTerrainBands[l - 1], until = l + 1 < M::kTerrainLevels ? M::kTerrainBands[l] : 0;
      if (p.drawFrom == from && p.drawUntil == until) level = l;
    }
    ASSERT_GE(level, 0) << "a band from " << p.drawFrom << " until " << p.drawUntil;
    levels[level][p.chunk] = std::move(p.mesh);
  }
  ASSERT_GT(levels[0].size(), 4u);
  // Per chunk edge (its lowest or highest z): the edge's height and the
  // skirt's foot at each x, from the vertices on that edge.
  struct Edge {
    std::map<float, float> top, foot;
    float At(const std::map<float, float>& line, float x) const {
      auto hi = line.lower_bound(x);
      if (hi == line.end()) return std::prev(hi)->second;
      if (hi == line.begin() || hi->first == x) return hi->second;
      auto lo = std::prev(hi);
      return lo->second + (hi->second - lo->second) * (x - lo->first) / (hi->first - lo->first);
    }
  };
  auto edge = [](const pl::MeshData& m, bool first) {
    float z = first ? 1e9f : -1e9f;
    for (const auto& v : m.vertices) z = first ? std::min(z, v.z) : std::max(z, v.z);
    Edge e;
    for (const auto& v : m.vertices) {
      if (std::abs(v.z - z) > 1e-3f) continue;
      auto t = e.top.emplace(v.x, v.y).first;
      auto f = e.foot.emplace(v.x, v.y).first;
      t->second = std::max(t->second, v.y);
      f->second = std::min(f->second, v.y);
    }
    return e;
  };
  size_t triangles[M::kTerrainLevels] = {};
  for (int l = 0; l < M::kTerrainLevels; ++l) {
    ASSERT_EQ(levels[l].size(), levels[0].size()) << "level " << l;
    for (const auto& [chunk, mesh] : levels[l]) triangles[l] += mesh.indices.size() / 3;
  }
  for (int l = 1; l < M::kTerrainLevels; ++l) EXPECT_LT(triangles[l] * 10, triangles[l - 1] * 4) << "level " << l;
  for (const auto& [chunk, fineMesh] : levels[0])
    for (bool first : {true, false})
      for (int l = 1; l < M::kTerrainLevels; ++l) {
        const Edge fine = edge(fineMesh, first), coarse = edge(levels[l][chunk], first);
        for (const auto& [x, y] : fine.top) {
          EXPECT_LE(coarse.At(coarse.foot, x), y + 1e-3f) << "chunk " << chunk << " level " << l << " x " << x;
          EXPECT_LE(fine.At(fine.foot, x), coarse.At(coarse.top, x) + 1e-3f) << "chunk " << chunk << " x " << x;
        }
      }
}

// What is drawn holds no triangle without area (a cone's apex, a sphere's
// poles): each would cost the renderer and show nothing.
TEST(CourseMeshesTest, NoTriangleWithoutArea) {
  using M = powderline::CourseMeshes;
  const AlpineCourse course("valley");
  size_t triangles = 0;
  for (const M::Piece& p : M(course.layout, course.shape, course.theme).TakePieces())
    for (size_t t = 0; t + 2 < p.mesh.indices.size(); t += 3, ++triangles) {
      const pl::Vector3& a = p.mesh.vertices[p.mesh.indices[t]];
      const pl::Vector3 ab = p.mesh.vertices[p.mesh.indices[t + 1]] - a, ac = p.mesh.vertices[p.mesh.indices[t + 2]] - a;
      ASSERT_GT(pl::Vector3::Cross(ab, ac).sqrMagnitude(), 0.0f) << "surface " << p.surface << " chunk " << p.chunk;
    }
  EXPECT_GT(triangles, 1000u);
}

std::string CourseScene(const std::string& extra) {
  return R"({"objects": [{"name": "Course", "components": [{"type": "CourseGenerator", "seed": 3, "loopLength": 200,
      "features": [{"kind": "kicker", "z": 60}, {"kind": "kicker", "z": 120, "height": 0.8}])" +
         extra + "}]}]}";
}

TEST(CourseFeatureDefaultsTest, SceneDataTunesTheDefaultsOfAKind) {
  pltest::TestRuntime rt;
  ASSERT_TRUE(rt.Scene(CourseScene(R"(, "featureDefaults": {"kicker": {"height": 1.6, "width": 5}})")));
  auto* gen = pl::FindObjectOfType<powderline::CourseGenerator>();
  ASSERT_NE(gen, nullptr);
  const auto& ramps = gen->layout().ramps;
  ASSERT_GE(ramps.size(), 2u);
  auto at = [&](float z) {
    for (const auto& r : ramps)
      if (r.z == z) return r;
    return ramps.front();
  };
  EXPECT_FLOAT_EQ(at(60).height, 1.6f) << "the table's height where the feature leaves it";
  EXPECT_FLOAT_EQ(at(60).width, 5.0f);
  EXPECT_FLOAT_EQ(at(60).length, 10.0f) << "untuned fields keep the built-in default";
  EXPECT_FLOAT_EQ(at(120).height, 0.8f) << "a feature's own value wins";
}

struct BadField {
  const char* extra;
  const char* field;
};
class CourseBadLookFieldTest : public ::testing::TestWithParam<BadField> {};

TEST_P(CourseBadLookFieldTest, IsReportedByName) {
  pltest::TestRuntime rt;
  EXPECT_FALSE(rt.runtime.scenes().LoadSceneFromText("bad", CourseScene(GetParam().extra), "bad.json"));
  EXPECT_NE(rt.runtime.scenes().lastError().find(GetParam().field), std::string::npos) << rt.runtime.scenes().lastError();
}

INSTANTIATE_TEST_SUITE_P(Fields, CourseBadLookFieldTest,
                         ::testing::Values(BadField{R"(, "profile": "canyon")", "profile"},
                                           BadField{R"(, "wallRun": 5)", "wallRun"}));

}  // namespace
}  // namespace coursetest

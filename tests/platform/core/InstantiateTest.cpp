// Templates, copies and object references in scene data.
#include <gtest/gtest.h>

#include "platform/core/SceneData.h"
#include "support/TestRuntime.h"

namespace {

// Loads small scenes and a template from JSON text and checks that object references held in
// component fields end up at the right objects. The component reads one reference, a list of
// references and a number that may be left out. The first test resolves them within a scene; the
// second follows them through a copy of a template and a copy of that copy. The component type is
// registered before any text that names it is parsed.
class Holder : public pl::Component {
 public:
  pl::Ref<pl::GameObject> target;
  std::vector<pl::Ref<pl::GameObject>> many;
  float speed = 3.0f;  // default when the scene leaves it out
  void Configure(pl::ComponentData& d) override {
    d.ReadRef("target", target);
    d.ReadRefs("many", many);
    d.Read("speed", speed);
  }
};

TEST(SceneData, ReferencesResolveByNameAndPathAfterTheWholeSceneIsBuilt) {
  pltest::TestRuntime rt;
  rt.runtime.registry().Register<Holder>("Holder");
  // "Later" stands after the object that refers to it, so this load works only if names are looked
  // up once all objects exist.
  rt.Scene(R"({"objects": [
    {"name": "H", "components": [{"type": "Holder", "target": "Menu/Main", "many": ["Later", "Menu"]}]},
    {"name": "Menu", "children": [{"name": "Main", "active": false}]},
    {"name": "Later"}]})");
  auto* h = rt.Find("H")->GetComponent<Holder>();
  ASSERT_TRUE(h->target);
  EXPECT_EQ(h->target->name, "Main");
  ASSERT_EQ(h->many.size(), 2u);
  EXPECT_EQ(h->many[0]->name, "Later");
  EXPECT_FLOAT_EQ(h->speed, 3.0f);
  bool ok = rt.runtime.scenes().LoadSceneFromText(
      "x", R"({"objects": [{"name": "H", "components": [{"type": "Holder", "target": "Nowhere"}]}]})", "x.json");
  EXPECT_FALSE(ok);
  EXPECT_EQ(rt.runtime.scenes().lastError(), "x.json: object 'H': component 'Holder': field 'target': no object 'Nowhere'");
}

TEST(SceneData, InstantiateCopiesATemplateWithItsChildrenAndPose) {
  pltest::TestRuntime rt;
  rt.runtime.registry().Register<Holder>("Holder");
  pl::Template t = rt.runtime.scenes().TemplateFromText(
      R"({"object": {"name": "Crate", "components": [{"type": "Holder", "target": "Lid", "speed": 7}],
          "children": [{"name": "Lid", "position": [0, 1, 0]}]}})",
      "prefabs/Crate.json");
  rt.Scene(R"({"objects": [{"name": "Parent", "position": [10, 0, 0]}]})");
  auto* parent = rt.Find("Parent");
  pl::GameObject* a = pl::Instantiate(t, {1, 2, 3}, pl::Quaternion::identity(), &parent->transform());
  // Copies the live object, not the template, and passes no parent. The speed of 7 therefore has
  // to survive two generations of copying.
  pl::GameObject* b = pl::Instantiate(*a, {5, 0, 0}, pl::Quaternion::Euler(0, 90, 0));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->transform().position(), pl::Vector3(1, 2, 3));
  EXPECT_EQ(a->transform().parent(), &parent->transform());
  // Each copy's reference points into that copy.
  EXPECT_EQ(a->GetComponent<Holder>()->target->transform().parent(), &a->transform());
  EXPECT_EQ(b->GetComponent<Holder>()->target->transform().parent(), &b->transform());
  EXPECT_FLOAT_EQ(b->GetComponent<Holder>()->speed, 7.0f);
  // The lid sits at (0, 1, 0) within its crate, so a crate at (5, 0, 0) puts it at (5, 1, 0).
  pl::Vector3 lid = b->transform().Find("Lid")->position();  // turned 90 degrees about up: up stays up
  EXPECT_NEAR(lid.x, 5.0f, 1e-4f);
  EXPECT_NEAR(lid.y, 1.0f, 1e-4f);
}

}  // namespace

// The order of lifecycle steps, messages, destroys and persistence.
#include <gtest/gtest.h>

#include "platform/core/Coroutine.h"
#include "platform/core/SceneData.h"
#include "support/TestRuntime.h"

namespace {

using pltest::TestRuntime;

// Where tracers write. It is null outside LifecycleTest, so Note does nothing there and a Tracer
// can be registered without a trace to fill.
std::vector<std::string>* gTrace = nullptr;

// Records every lifecycle step it receives as "name:Step"; with "sequence"
// it also starts a timed sequence at Start that notes each of its frames.
class Tracer : public pl::Component {
 public:
  std::string tag = "?";
  bool sequence = false;
  // The names read here are the fields a scene may give a Tracer. The error table relies on that:
  // "tga" is refused as unknown, and a number for "tag" is refused as not a text.
  void Configure(pl::ComponentData& d) override {
    d.Read("tag", tag);
    d.Read("sequence", sequence);
  }
  void Note(const char* step) {
    if (gTrace) gTrace->push_back(tag + ":" + step);
  }
  // The handler is added on waking, so an object that has never been active has none. The
  // message's text is appended to the step: "!" is noted as "Ping!", and a message sent without a
  // value as plain "Ping".
  void Awake() override {
    Note("Awake");
    OnMessage("Ping", [this](const pl::Message& m) { Note(("Ping" + m.asString()).c_str()); });
  }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override {
    Note("Start");
    if (sequence) StartCoroutine(EveryFrame());
  }
  // Has no end of its own. The first pass runs inside StartCoroutine, which is why "a:Sequence"
  // comes straight after "a:Start" and ahead of "b:Start".
  pl::Coroutine EveryFrame() {
    for (;;) {
      Note("Sequence");
      co_await pl::NextFrame{};
    }
  }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationQuit() override { Note("OnApplicationQuit"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  // Runs before the test body, so "Tracer" is a known type by the time a scene names it. Scene
  // loads are noted in the same list as the steps, which lets a test check their order against
  // Awake and Start.
  void SetUp() override {
    gTrace = &trace;
    rt.runtime.registry().Register<Tracer>("Tracer");
    loadedId = rt.runtime.scenes().SubscribeSceneLoaded([this](const std::string& s) { trace.push_back("loaded:" + s); });
  }
  // Members are destroyed in reverse order, so trace goes before rt. Clearing the pointer first
  // keeps steps noted while the runtime is torn down from being written to a dead vector.
  void TearDown() override { gTrace = nullptr; }
  // Empties the trace as it returns it, so each expectation covers only what happened since the
  // previous Take.
  std::vector<std::string> Take() {
    auto t = trace;
    trace.clear();
    return t;
  }
  TestRuntime rt;
  std::vector<std::string> trace;
  int loadedId = 0;
};

TEST_F(LifecycleTest, SceneLoadWakesInFileOrderThenNotifiesThenStartsBeforeFirstFrame) {
  rt.Scene(R"({"objects": [
    {"name": "A", "components": [{"type": "Tracer", "tag": "a", "sequence": true}]},
    {"name": "B", "components": [{"type": "Tracer", "tag": "b"}],
     "children": [{"name": "C", "active": false, "components": [{"type": "Tracer", "tag": "c"}]}]}
  ]})");
  // Start is not part of loading, and the inactive C leaves no entry at all.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "loaded:test"}));
  rt.Frames(1);  // 1/60 s: no physics step yet; a sequence runs to its first wait at once
  EXPECT_EQ(Take(), (std::vector<std::string>{"a:Start", "a:Sequence", "b:Start", "a:Update", "b:Update",
                                              "a:LateUpdate", "b:LateUpdate"}));
  // A physics step is 0.02 s: one frame gives 0.0167 s, too little, and two give 0.0333 s, enough
  // for one step with 0.0133 s left over.
  rt.Frames(1);  // 2/60 s: one physics step before Update; sequences resume between Update and LateUpdate
  EXPECT_EQ(Take(), (std::vector<std::string>{"a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:Update", "a:Sequence",
                                              "a:LateUpdate", "b:LateUpdate"}));
  // An inactive child wakes when it is first activated.
  rt.runtime.world().Find("B")->transform().Find("C")->gameObject().SetActive(true);
  // Both steps happen inside SetActive, with no frame run in between; Start is not among them.
  EXPECT_EQ(Take(), (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
}

TEST_F(LifecycleTest, BroadcastReachesOnlyActiveReceivers) {
  rt.Scene(R"({"objects": [
    {"name": "Root", "components": [{"type": "Tracer", "tag": "root"}], "children": [
      {"name": "On", "components": [{"type": "Tracer", "tag": "on"}]},
      {"name": "Off", "active": false, "components": [{"type": "Tracer", "tag": "off"}]},
      {"name": "Parent", "children": [{"name": "Deep", "components": [{"type": "Tracer", "tag": "deep"}]}]}
    ]}]})");
  rt.Frames(1);
  // Drops the steps of the load and first frame, leaving only messages for the next check.
  Take();
  rt.Find("Root")->BroadcastMessage("Ping", "!");
  // The receiver comes first, then its descendants in file order. "Parent" has no components but
  // still passes the message down to "Deep".
  EXPECT_EQ(Take(), (std::vector<std::string>{"root:Ping!", "on:Ping!", "deep:Ping!"}));
  rt.Find("Deep")->SendMessage("Ping");
  EXPECT_EQ(Take(), (std::vector<std::string>{"deep:Ping"}));
  rt.Find("Root")->SendMessage("NobodyListens");  // no receiver is not an error
  EXPECT_TRUE(Take().empty());
}

// The delay is counted in frames of 1/60 s: after 29 the object has lived 0.483 s and must still
// be there, and the 30th reaches 0.5 s.
TEST_F(LifecycleTest, DestroyWithDelayRemovesAfterGameTimeAndEmptiesHandles) {
  rt.Scene(R"({"objects": [{"name": "X", "components": [{"type": "Tracer", "tag": "x"}]}]})");
  rt.Frames(1);
  // A Ref turns empty when its object is destroyed, so it can be tested afterwards where a plain
  // pointer would dangle.
  pl::Ref<pl::GameObject> handle(rt.Find("X"));
  pl::Destroy(handle.get(), 0.5f);
  rt.Frames(29);  // 30 frames = 0.5 s in all
  EXPECT_TRUE(handle);
  rt.Frames(1);
  EXPECT_FALSE(handle);
  auto t = Take();
  // The trace was never emptied, so it also holds the load and all the frames; only its last two
  // entries matter. The size check must stop the test here, since size() - 2 would wrap on a
  // shorter list.
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t[t.size() - 2], "x:OnDisable");
  EXPECT_EQ(t.back(), "x:OnDestroy");
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneLoadsAndSceneHandlesEmpty) {
  rt.Scene(R"({"objects": [
    {"name": "Keeper", "persistent": true, "components": [{"type": "Tracer", "tag": "keep"}]},
    {"name": "Rider", "components": [{"type": "Tracer", "tag": "rider"}]}]})", "one");
  pl::Ref<pl::GameObject> keeper(rt.Find("Keeper")), rider(rt.Find("Rider"));
  rt.Frames(1);
  // Loads at once, without waiting for a frame. The new scene has its own "Rider" to show that a
  // handle follows the object and not the name: the old handle is empty although Find succeeds.
  rt.runtime.scenes().LoadSceneFromText("two", R"({"objects": [{"name": "Rider"}]})", "two.json");
  EXPECT_TRUE(keeper);
  EXPECT_FALSE(rider);
  EXPECT_EQ(rt.runtime.scenes().activeSceneName(), "two");
  ASSERT_NE(rt.Find("Rider"), nullptr);
  // Compares addresses, so a keeper rebuilt under the same name would fail.
  EXPECT_EQ(rt.Find("Keeper"), keeper.get());
}

TEST_F(LifecycleTest, ShutdownTellsEveryActiveComponentOnceBeforeTeardown) {
  rt.Scene(R"({"objects": [{"name": "A", "components": [{"type": "Tracer", "tag": "a"}]},
    {"name": "Off", "active": false, "components": [{"type": "Tracer", "tag": "off"}]}]})");
  rt.Frames(1);
  Take();
  rt.runtime.Shutdown();
  rt.runtime.Shutdown();
  // The second Shutdown adds nothing, and neither OnDisable nor OnDestroy has been noted by the
  // time it returns. "Off" never woke and is not told.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a:OnApplicationQuit"}));
}

// LoadScene only records the request: the old scene stays active until the frame has run, so code
// that asks for a load can finish its frame among its own objects.
TEST_F(LifecycleTest, LoadRequestedDuringFrameHappensAtItsEnd) {
  rt.Scene(R"({"objects": [{"name": "Old"}]})", "old");
  rt.runtime.scenes().LoadScene("title");  // resources/scenes/title.json
  EXPECT_EQ(rt.runtime.scenes().activeSceneName(), "old");
  rt.Frames(1);
  EXPECT_EQ(rt.runtime.scenes().activeSceneName(), "title");
  EXPECT_EQ(rt.Find("Old"), nullptr);
}

struct SceneErrorCase {
  const char* json;
  const char* message;
};

class SceneFileErrors : public ::testing::TestWithParam<SceneErrorCase> {};

// The message is compared whole, so any change of wording in the loader must be made in the table
// too. Tracer has to be registered here, or the rows about its fields would stop at "unknown
// component type".
TEST_P(SceneFileErrors, NameFileObjectAndFieldAndLeaveTheSceneRunning) {
  TestRuntime rt;
  rt.runtime.registry().Register<Tracer>("Tracer");
  rt.Scene(R"({"objects": [{"name": "Survivor"}]})", "good");
  bool loaded = rt.runtime.scenes().LoadSceneFromText("bad", GetParam().json, "bad.json");
  EXPECT_FALSE(loaded);
  EXPECT_EQ(rt.runtime.scenes().lastError(), GetParam().message);
  EXPECT_EQ(rt.runtime.scenes().activeSceneName(), "good");
  EXPECT_NE(rt.Find("Survivor"), nullptr);
  EXPECT_EQ(rt.runtime.world().objects().size(), 1u);  // nothing half-built left behind
}

// Nested objects are named by path, as in 'P/Q', and a child without a usable name by its parent.
// Layer 4294967297 is 2^32 + 1, which would become a valid 1 if cut to 32 bits before the range
// check. 1e999 does not fit a double, so the JSON parser itself refuses it and the message names
// no object.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneFileErrors,
    ::testing::Values(
        SceneErrorCase{R"({"objects": [{"name": "P", "components": [{"type": "Nope"}]}]})",
                       "bad.json: object 'P': component 'Nope': unknown component type"},
        SceneErrorCase{R"({"objects": [{"name": "P", "children": [{"name": "Q", "components": [{"type": "Tracer", "tga": "x"}]}]}]})",
                       "bad.json: object 'P/Q': component 'Tracer': unknown field 'tga'"},
        SceneErrorCase{R"({"objects": [{"name": "P", "components": [{"type": "Tracer", "tag": 3}]}]})",
                       "bad.json: object 'P': component 'Tracer': field 'tag': expected a text"},
        SceneErrorCase{R"({"objects": [{"name": "P", "layer": 40}]})",
                       "bad.json: object 'P': field 'layer': expected a whole number 0..31"},
        SceneErrorCase{R"({"objects": [{"name": "P", "positon": [0, 0, 0]}]})",
                       "bad.json: object 'P': unknown field 'positon'"},
        SceneErrorCase{R"({"objects": [{"name": "P", "children": [{"name": 7}]}]})",
                       "bad.json: object under 'P' field 'name': expected a text"},
        // Numbers out of range: the course would take hours and gigabytes to
        // build, a count would wrap, a position would be far off any screen.
        SceneErrorCase{R"({"objects": [{"name": "C", "components": [{"type": "CourseGenerator", "loopLength": 1e12}]}]})",
                       "bad.json: object 'C': component 'CourseGenerator': field 'loopLength': expected a value from 50 "
                       "to 5000, got 1e+12"},
        SceneErrorCase{R"({"objects": [{"name": "C", "components": [{"type": "CourseGenerator",
                         "features": [{"kind": "trees", "z": 10, "count": 2000000000}]}]}]})",
                       "bad.json: object 'C': component 'CourseGenerator'.features[0]: field 'count': expected a value "
                       "from 0 to 200, got 2e+09"},
        SceneErrorCase{R"({"objects": [{"name": "P", "components": [{"type": "UIPulse", "duration": 1e300}]}]})",
                       "bad.json: object 'P': component 'UIPulse': field 'duration': expected a value from -1e+07 to "
                       "1e+07, got 1e+300"},
        SceneErrorCase{R"({"objects": [{"name": "P", "position": [0, 3e9, 0]}]})",
                       "bad.json: object 'P': field 'position': expected values from -1e+07 to 1e+07"},
        SceneErrorCase{R"({"objects": [{"name": "P", "layer": 4294967297}]})",
                       "bad.json: object 'P': field 'layer': expected a whole number 0..31"},
        SceneErrorCase{R"({"objects": [{"name": "P", "position": [1e999, 0, 0]}]})",
                       "bad.json: not valid JSON ([json.exception.out_of_range.406] number overflow parsing '1e999')"}));

}  // namespace

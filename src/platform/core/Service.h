#pragma once
// A platform service plugged into the frame loop (physics, renderer, audio,
// input, window...). Every step is optional. Services are installed once at
// start-up; game code never asks which backend it got.
namespace pl {

class ReportObject;

class Service {
 public:
  virtual ~Service() = default;
  // Frame step 1: poll the platform (window events, devices).
  virtual void PollPlatform() {}
  // Frame step 2: before every component's FixedUpdate, once per physics step.
  virtual void BeforePhysicsStep() {}
  // Frame step 2: after every component's FixedUpdate, once per physics step
  // of `dt` seconds.
  virtual void PhysicsStep(float /*dt*/) {}
  // Frame step 6: draw cameras and the canvas (before the OnGUI passes).
  virtual void Render() {}
  // Frame step 6, after the OnGUI passes: show the frame.
  virtual void Present() {}
  // Frame step 7, after pending destroys and scene loads.
  virtual void EndFrame() {}
  // The run ends (after every component's OnApplicationQuit).
  virtual void Shutdown() {}
  // After a scene was built and its objects woken.
  virtual void SceneLoaded() {}
  // Adds this service's object to the --report file, if it has one.
  virtual const char* reportName() const { return nullptr; }
  virtual void Report(ReportObject&) {}
};

}  // namespace pl

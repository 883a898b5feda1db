/*
 * Captures the devices once per frame and, between Begin and End, appends that state and the real
 * step to a tape. Outside a recording it still remembers the latest frame and step, because the
 * tape stores changes and needs a starting point. The tape itself is made on the first recorded
 * frame, not in Begin.
 */
#include "platform/input/InputRecorder.h"

namespace pl {

InputRecorder::InputRecorder(Runtime& runtime) : runtime_(runtime) { runtime_.AddFrameFilter(this); }

InputRecorder::~InputRecorder() { runtime_.RemoveFrameFilter(this); }

void InputRecorder::Begin(Recording header) {
  rec_ = std::move(header);
  on_ = true;
  started_ = false;
  tape_.reset();
}

Recording InputRecorder::End(std::map<std::string, std::string> results) {
  Recording out = std::move(rec_);
  // With no frame recorded there is no tape, and the header's own tape and frame count are
  // returned.
  if (tape_) {
    out.tape = tape_->bytes();
    out.frames = tape_->frames();
  }
  out.results = std::move(results);
  rec_ = Recording{};
  tape_.reset();
  on_ = started_ = false;
  return out;
}

std::vector<Recording::Setting> InputRecorder::Snapshot(SettingsStore& store) {
  std::vector<Recording::Setting> out;
  store.ForEach([&](const std::string& key, const int* i, const std::string* s) {
    Recording::Setting e;
    e.key = key;
    e.isInt = i != nullptr;
    if (i) e.intValue = *i;
    if (s) e.stringValue = *s;
    out.push_back(std::move(e));
  });
  return out;
}

FrameFilter::Turn InputRecorder::FilterFrame(double& step) {
  auto* devices = runtime_.Get<DeviceInput>();
  if (!devices) return Turn::Run;
  DeviceFrame frame = devices->Capture();
  if (on_) {
    InputTape::Quantise(frame);
    devices->Restore(frame);
    if (!started_) {
      started_ = true;
      rec_.clock = runtime_.clock().state();
      // Still the frame before this one: last_ is replaced only after the append.
      rec_.before = last_;
      rec_.stepBefore = lastStep_;
      tape_ = std::make_unique<InputTape>(last_, lastStep_);
    }
    tape_->Append(frame, step);
  }
  last_ = frame;
  lastStep_ = step;
  return Turn::Run;
}

}  // namespace pl

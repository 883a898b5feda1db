/*
 * Holds nothing or one int, float or string, and lets the receiver read it as the type it wants; a
 * mismatch yields zero or empty text instead of throwing.
 */
#pragma once
// The argument of a by-name message ("UpdateUI", "SetID", ...).
#include <string>
#include <variant>

namespace pl {

struct Message {
  std::variant<std::monostate, int, float, std::string> value;

  Message() = default;
  Message(int v) : value(v) {}                  // NOLINT(implicit)
  Message(float v) : value(v) {}                // NOLINT(implicit)
  Message(std::string v) : value(std::move(v)) {}  // NOLINT(implicit)
  // Lets a string literal convert implicitly, which would otherwise need two user-defined
  // conversions.
  Message(const char* v) : value(std::string(v)) {}  // NOLINT(implicit)

  bool empty() const { return std::holds_alternative<std::monostate>(value); }
  // Floats truncate towards zero, so 2.9 gives 2; text is not parsed.
  int asInt() const {
    if (auto* i = std::get_if<int>(&value)) return *i;
    if (auto* f = std::get_if<float>(&value)) return static_cast<int>(*f);
    return 0;
  }
  float asFloat() const {
    if (auto* f = std::get_if<float>(&value)) return *f;
    if (auto* i = std::get_if<int>(&value)) return static_cast<float>(*i);
    return 0.0f;
  }
  std::string asString() const {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    return {};
  }
};

}  // namespace pl

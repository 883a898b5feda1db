#pragma once
// The state of one board, outfit or grab in the player's lists (and in the
// save slot, where the same numbers are stored):
//
//   notOwned   0   not bought yet
//   owned      1   bought, not in use
//   inUse     10   the board or outfit being ridden (one of each)
//   10 x (s+1)     the grab in grab slot s, 0..3: 10, 20, 30, 40
namespace powderline::ItemState {

inline constexpr int notOwned = 0;
inline constexpr int owned = 1;
inline constexpr int inUse = 10;
inline constexpr int grabSlots = 4;

// The code of a grab placed in grab slot 0..3.
constexpr int InGrabSlot(int slot) { return inUse * (slot + 1); }
// The grab slot a code names, or -1 when the grab is in no slot.
constexpr int GrabSlotOf(int code) {
  return code % inUse == 0 && code >= InGrabSlot(0) && code <= InGrabSlot(grabSlots - 1) ? code / inUse - 1 : -1;
}

}  // namespace powderline::ItemState

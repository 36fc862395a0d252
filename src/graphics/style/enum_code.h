#pragma once

namespace pz {

// A host's code as a member of an enumeration that runs from 0 to `last`, or else `fallback`.
template <class Enum>
constexpr Enum EnumFromCode(int code, Enum last, Enum fallback = Enum{}) {
  return code >= 0 && code <= static_cast<int>(last) ? static_cast<Enum>(code) : fallback;
}

// The code under which hosts know a member of an enumeration.
template <class Enum>
constexpr short CodeOf(Enum value) {
  return static_cast<short>(value);
}

}  // namespace pz

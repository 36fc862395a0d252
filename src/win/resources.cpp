#include "win/resources.h"

#include "win/win32.h"

namespace pz {
namespace {

constinit HINSTANCE resource_module = nullptr;

}  // namespace

HINSTANCE ResourceModule() { return resource_module ? resource_module : GetModuleHandleA(nullptr); }

void SetResourceModule(HINSTANCE module) { resource_module = module; }

std::optional<std::string> LoadResourceString(int id) {
  // With a size of 0 the system answers the resource's own characters instead of a copy.
  const wchar_t* wide = nullptr;
  const int length = LoadStringW(ResourceModule(), id, reinterpret_cast<wchar_t*>(&wide), 0);
  if (length <= 0) return std::nullopt;

  const int size = WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
  std::string text(size, '\0');
  WideCharToMultiByte(CP_ACP, 0, wide, length, text.data(), size, nullptr, nullptr);
  return text;
}

}  // namespace pz

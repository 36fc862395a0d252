#include "win/resources.h"

#include "win/win32.h"

namespace pz {
namespace {

constinit HINSTANCE resource_module = nullptr;

std::optional<std::string> LoadConverted(int id, bool allow_loss) {
  // With a size of 0 the system answers the resource's own characters instead of a copy.
  const wchar_t* wide = nullptr;
  const int length = LoadStringW(ResourceModule(), id, reinterpret_cast<wchar_t*>(&wide), 0);
  if (length <= 0) return std::nullopt;

  const int size = WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
  std::string text(size, '\0');
  BOOL lost = FALSE;
  // UTF-8 loses nothing, and refuses to be asked.
  WideCharToMultiByte(CP_ACP, 0, wide, length, text.data(), size, nullptr,
                      GetACP() == CP_UTF8 ? nullptr : &lost);
  if (lost && !allow_loss) return std::nullopt;
  return text;
}

}  // namespace

HINSTANCE ResourceModule() { return resource_module ? resource_module : GetModuleHandleA(nullptr); }

void SetResourceModule(HINSTANCE module) { resource_module = module; }

std::optional<std::string> LoadResourceString(int id) { return LoadConverted(id, true); }

std::optional<std::string> LoadResourceKeyword(int id) { return LoadConverted(id, false); }

}  // namespace pz

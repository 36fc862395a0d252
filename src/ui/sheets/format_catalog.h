#pragma once

#include <string>
#include <vector>

#include "foundation/object/object.h"

namespace pz {

// The format codes that the user is offered, from the resources and in the locale's form. No code
// stands in it twice.
class PzFormatCatalog final : public PzRecorded<PzFormatCatalog, PzObject> {
 public:
  static constexpr PzClassInfo kClass{"PzFormatCatalog"};

  struct Category {
    std::string name;
    std::vector<std::string> codes;
  };

  PzFormatCatalog();
  static const PzFormatCatalog& Current();

  const std::vector<Category>& Categories() const { return categories_; }
  // The index of the category that has the code, or -1.
  int FindCategory(const std::string& code) const;

 private:
  std::vector<Category> categories_;
};

}  // namespace pz

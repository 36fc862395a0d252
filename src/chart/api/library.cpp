/*
 * Answers the library's major and minor version, or refuses a null output.
 */
#include "pzchart/library.h"

#include "resources/version.h"

PzChResult PZCH_CALL PzChGetDLLVersion(int16_t* major, int16_t* minor) {
  if (!major || !minor) return PZCH_E_INVALID_ARGUMENT;
  *major = PZCH_VERSION_MAJOR;
  *minor = PZCH_VERSION_MINOR;
  return PZCH_OK;
}

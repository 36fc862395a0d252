/*
 * Converts a text layout to and from the host's record of integer codes, and stores it in
 * archives.
 */
#include "graphics/text/text_layout.h"

#include "foundation/archive/archive.h"
#include "graphics/style/enum_code.h"

namespace pz {

PzTextLayoutRec PzTextLayout::GetRecord() const {
  return {CodeOf(horizontal), CodeOf(vertical), CodeOf(orientation), word_wrap};
}

void PzTextLayout::SetRecord(const PzTextLayoutRec& record) {
  horizontal = EnumFromCode(record.horizontal, HorizontalAlignment::kFlush);
  vertical = EnumFromCode(record.vertical, VerticalAlignment::kCenter, VerticalAlignment::kCenter);
  orientation = EnumFromCode(record.orientation, TextOrientation::kDown);
  word_wrap = record.word_wrap;
}

void PzTextLayout::Members(PzArchive& archive) {
  // The archive holds word_wrap first, whereas the record has it last; changing this order would
  // misread stored layouts.
  archive.Version(1);
  archive.Int16(word_wrap);
  archive.Int16(horizontal);
  archive.Int16(vertical);
  archive.Int16(orientation);
}

}  // namespace pz

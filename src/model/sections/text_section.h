/*
 * Gives a chart section one embedded text block as its whole content. The base class lays down how
 * the block is assigned, measured, drawn and archived, and the two final classes add only their
 * own defaults and the part kind by which they are told apart.
 */
#pragma once

#include "graphics/text/text_block.h"
#include "model/sections/section.h"

namespace pz {

// A section that shows one block of text.
class PzChartText : public PzStored<PzChartText, PzChartSection> {
 public:
  static constexpr PzClassInfo kClass{"PzChartText"};

  PzError Assign(const PzChartText& other);
  void SetToDefaults() override;

  // Whoever changes the block says so with `ContentChanged`.
  PzTextBlock& TextBlock() { return *block_; }
  const PzTextBlock& TextBlock() const { return *block_; }

 protected:
  // The defaults, hidden, with the text of a string resource.
  void StartHidden(int text_id, Location place);

 private:
  friend PzStored;
  // The block is all that this level adds to the archive.
  void Members(PzArchive& archive) { archive.Embedded(block_); }

  StartPage GetFormatPageId() const override { return StartPage::kText; }
  int GetUniformInset() const override { return spacing_; }
  PzError Measure(PzDs3d& surface, PzFPoint available, PzChartContext& chart,
                  PzFPoint& size) override;
  void DrawContent(PzDs3d& surface, const PzFRect& content, PzChartContext& chart) override;

  PzError ReplaceBlock(const PzTextBlock& block);
  PzFPoint MeasureLinesIn(PzDs3d& surface, PzFPoint room);

  PzEmbedded<PzTextBlock> block_;
};

class PzChartTitle final : public PzStored<PzChartTitle, PzChartText> {
 public:
  static constexpr PzClassInfo kClass{"PzChartTitle"};

  // Takes the base type, so a title can also be assigned from a footnote. The qualifier is needed:
  // a plain `Assign(other)` would find this function again and never return.
  PzError Assign(const PzChartText& other) { return PzChartText::Assign(other); }
  void SetToDefaults() override;

 private:
  friend PzStored;
  PartKind GetPartKind() const override { return PartKind::kTitle; }
};

class PzChartFootnote final : public PzStored<PzChartFootnote, PzChartText> {
 public:
  static constexpr PzClassInfo kClass{"PzChartFootnote"};

  // Qualified for the same reason as in the title.
  PzError Assign(const PzChartText& other) { return PzChartText::Assign(other); }
  void SetToDefaults() override;

 private:
  friend PzStored;
  PartKind GetPartKind() const override { return PartKind::kFootnote; }
};

}  // namespace pz

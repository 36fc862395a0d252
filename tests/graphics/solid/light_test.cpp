/*
 * Checks how a light model adds up its lights for a facet, edits its list and survives an archive.
 * IntensitiesOf reduces a model to its intensities in list order, which the editing tests compare.
 * The last test stores a list through ForgedLights and renames its class in the bytes, so that
 * PzLight3 has to read entries it would not have written.
 */
#include "graphics/solid/light.h"

#include "support/foundation/archiving.h"

namespace pz::test {
namespace {

std::vector<float> IntensitiesOf(const PzLight3& model) {
  std::vector<float> intensities;
  for (int i = 0; i < model.GetLightCount(); ++i) {
    intensities.push_back(model.GetLight(i)->GetIntensity());
  }
  return intensities;
}

TEST(Lights, AddUpOnFacetsThatFaceThem) {
  const auto model = MakeRef<PzLight3>();
  EXPECT_EQ(model->Intensity({0, 0, -1}), kFullShade);
  // This facet is edge-on to the light and gets the ambient share alone; the next one is tilted by
  // 60 degrees and adds half of the light.
  EXPECT_EQ(model->Intensity({1, 0, 0}), 9830);
  EXPECT_EQ(model->Intensity({0, 0.866f, -0.5f}), 9830 + 32768);
  // The direction counts as a unit vector: a quarter of the light at half strength takes off 8192,
  // where the length of 2 would have doubled that.
  EXPECT_EQ(model->AddLight({0, 0, 2}, -0.25f), PzError::kOk);
  EXPECT_EQ(model->Intensity({0, 0.866f, -0.5f}), 9830 + 32768 - 8192);
  EXPECT_EQ(model->Intensity({0, 0, -1}), kFullShade);
  model->SetAmbient(-3);
  EXPECT_EQ(model->GetAmbient(), -1);
  // The ambient value stops at -1, and a negative total gives 0.
  EXPECT_EQ(model->Intensity({0, 0, -1}), 0);
}

TEST(Lights, EditingACopyLeavesTheSourceAlone) {
  const auto source = MakeRef<PzLight3>(1.f);
  for (const float intensity : {0.25f, 0.5f, 2.f}) {
    EXPECT_EQ(source->AddLight({1, 0, 0}, intensity), PzError::kOk);
  }
  const PzRef<PzLight3> copy = CloneOf(source);
  EXPECT_EQ(copy->RemoveLight({1, 0, 0}, 0.25f), PzError::kOk);
  EXPECT_EQ(copy->UpdateLight({1, 0, 0}, 0.5f, {0, 1, 0}, 0.75f), PzError::kOk);
  // The updated light moves to the end of the list.
  EXPECT_EQ(IntensitiesOf(*copy), (std::vector{1.f, 0.75f}));
  // The intensity of 2 was stored as 1, which is why removing a light of intensity 2 below finds
  // none.
  EXPECT_EQ(IntensitiesOf(*source), (std::vector{0.25f, 0.5f, 1.f}));

  EXPECT_EQ(source->RemoveLightByIndex(0), PzError::kOk);
  EXPECT_EQ(source->RemoveLightByIndex(2), PzError::kInvalidArgument);
  EXPECT_EQ(source->RemoveLight({1, 0, 0}, 2), PzError::kNotPresent);
  EXPECT_EQ(source->AddLight({}, 1), PzError::kInvalidArgument);
  // A refused update leaves the light in the list, as the last line shows.
  EXPECT_EQ(source->UpdateLight({1, 0, 0}, 1, {1, 0, 0}, 0), PzError::kInvalidArgument);
  EXPECT_EQ(IntensitiesOf(*source), (std::vector{0.5f, 1.f}));
}

TEST(Lights, ComeBackFromAFileWithUnitDirections) {
  const auto model = MakeRef<PzLight3>(0.25f, 0.75f, false);
  EXPECT_EQ(model->AddLight({0, 4, 0}, -0.5f), PzError::kOk);
  const PzRef<PzLight3> read = RoundTrip(*model);
  EXPECT_EQ(IntensitiesOf(*read), (std::vector{1.f, -0.5f}));
  EXPECT_EQ(read->GetLight(1)->GetDirection(), PzVector3(0, 1, 0));
  EXPECT_EQ(read->GetAmbient(), 0.25f);
  EXPECT_LT(read->GetEdgeShade(), 0);
  read->SetEdgeFlag(1);
  // The edge value of 0.75 was kept while edges were off.
  EXPECT_EQ(read->GetEdgeShade(), kFullShade * 3 / 4);
}

// Writes what a light model does, with any list.
class ForgedLights final : public PzStored<ForgedLights, PzObject> {
 public:
  // The name is as long as "PzLight3", so swapping the two leaves every length in the archive
  // unchanged.
  static constexpr PzClassInfo kClass{"Forgery3", 1};
  // The order and widths have to match what PzLight3 reads, or the load would fail for another
  // reason than the list.
  void Members(PzArchive& archive) {
    float intensity = 0;
    int16_t edges = 0;
    archive.Embedded(list);
    archive.Float(intensity);
    archive.Float(intensity);
    archive.Int16(edges);
  }

  PzEmbedded<PzArray> list;
};

TEST(Lights, RefuseAStoredListWithAnythingButLights) {
  const std::pair<PzRef<PzObject>, PzError> kCases[] = {{MakeRef<PzInfLight3>(), PzError::kOk},
                                                        {nullptr, PzError::kWrongClass},
                                                        {MakeRef<PzArray>(), PzError::kWrongClass}};
  for (const auto& [entry, error] : kCases) {
    const auto forged = MakeRef<ForgedLights>();
    // The entry under test comes before a sound light, so a refusal must also leave out the good
    // one after it.
    EXPECT_EQ(forged->list->SetAt(0, entry), PzError::kOk);
    EXPECT_EQ(forged->list->SetAt(1, MakeRef<PzInfLight3>()), PzError::kOk);
    const auto model = MakeRef<PzLight3>();
    EXPECT_EQ(Load(Patched(Save(*forged), "'Forgery3'", "'PzLight3'"), *model), error);
    EXPECT_EQ(model->GetLightCount(), Failed(error) ? 0 : 2);
  }
}

}  // namespace
}  // namespace pz::test

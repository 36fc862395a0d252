/*
 * Builds a bitmap and a metafile that look alike, in memory and without files on disk.
 */
#include "support/graphics/sample_pictures.h"

#include "foundation/archive/typed_stream.h"
#include "graphics/gdi/gdi_surface.h"
#include "graphics/gdi/picture_exchange.h"
#include "support/foundation/archiving.h"

namespace pz::test {

PzRef<PzPictBMP> SampleBitmap(int height) {
  PzMemoryWriter dib;
  PzTypedStream fields(dib);
  // At 32 bits a row needs no padding. The positive height means bottom row first, which does not
  // show as all rows are alike.
  fields.Write(BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 2 * height, height, 1, 32});
  for (int pixel = 0; pixel < 2 * height * height; ++pixel) {
    // At height 10 pixels 0 to 9 are red, 10 to 19 blue, and 20 starts the next row in red.
    fields.Write(pixel / height % 2 == 0 ? RGBQUAD{.rgbRed = 255} : RGBQUAD{.rgbBlue = 255});
  }
  auto bitmap = MakeRef<PzPictBMP>();
  EXPECT_EQ(bitmap->SetDib(dib.Bytes()), PzError::kOk);
  return bitmap;
}

PzRef<PzPictWMF> SampleMetafile() {
  PzDsGdi2 surface;
  EXPECT_EQ(surface.SetHDC(CreateMetaFileA(nullptr), OutputMode::kMetafile, true), PzError::kOk);
  surface.Rectangle(PzIRect{{0, 0}, {999, 999}}, PzBrush(kRed), PzDefaultPen);
  surface.Rectangle(PzIRect{{1000, 0}, {1999, 999}}, PzBrush(kBlue), PzDefaultPen);
  // The surface lets go of the DC, since CloseMetaFile ends it and gives the handle that holds the
  // records.
  const PzOwnedMetafile handle(CloseMetaFile(surface.ReleaseHDC()));
  auto metafile = MakeRef<PzPictWMF>();
  EXPECT_EQ(metafile->SetPlaceable(MetafileRecords(handle.Get()), {{0, 0}, {2000, 1000}}),
            PzError::kOk);
  return metafile;
}

}  // namespace pz::test

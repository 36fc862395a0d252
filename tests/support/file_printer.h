#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "support/hosted_chart.h"
// This needs the above.
#include <winspool.h>

namespace pz::test {

// For as long as this lives the default printer is a PostScript one that prints into a file: Letter
// paper at 300 dots to the inch, with a border of a quarter of an inch.
class FilePrinter {
 public:
  FilePrinter() {
    std::ofstream(description_)
        << "*PPD-Adobe: \"4.3\"\n*NickName: \"File\"\n*ColorDevice: True\n"
           "*LanguageLevel: \"2\"\n*DefaultResolution: 300dpi\n"
           "*OpenUI *PageSize: PickOne\n*DefaultPageSize: Letter\n"
           "*PageSize Letter/Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
           "*CloseUI: *PageSize\n*DefaultImageableArea: Letter\n"
           "*ImageableArea Letter/Letter: \"18 18 594 774\"\n"
           "*DefaultPaperDimension: Letter\n"
           "*PaperDimension Letter/Letter: \"612 792\"\n";
    char driver[] = "wineps.drv", processor[] = "WinPrint", type[] = "RAW";
    DRIVER_INFO_3A info{.cVersion = 3,
                        .pName = name_,
                        .pDriverPath = driver,
                        .pDataFile = description_.data(),
                        .pConfigFile = driver,
                        .pDefaultDataType = type};
    AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&info),
                        APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY);
    // A port is a path of the system under Wine, whose root is drive Z.
    std::string port = output_.substr(2);
    std::ranges::replace(port, '\\', '/');
    PRINTER_INFO_2A printer{.pPrinterName = name_,
                            .pPortName = port.data(),
                            .pDriverName = name_,
                            .pPrintProcessor = processor,
                            .pDatatype = type};
    printer_ = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    EXPECT_TRUE(printer_ && SetDefaultPrinterA(name_)) << GetLastError();
  }
  FilePrinter(const FilePrinter&) = delete;
  ~FilePrinter() {
    DeletePrinter(printer_);
    ClosePrinter(printer_);
    DeleteFileA(description_.c_str());
    DeleteFileA(output_.c_str());
  }

  // The PostScript of the last job.
  std::string Output() const {
    std::ifstream file(output_, std::ios::binary);
    return {std::istreambuf_iterator(file), {}};
  }

 private:
  static std::string FullPath(const char* name) {
    char path[MAX_PATH];
    return {path, GetFullPathNameA(name, MAX_PATH, path, nullptr)};
  }

  char name_[16] = "File printer";
  std::string description_ = FullPath("file_printer.ppd");
  std::string output_ = FullPath("file_printer.ps");
  HANDLE printer_;
};

}  // namespace pz::test

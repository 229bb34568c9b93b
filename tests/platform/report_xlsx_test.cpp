// Saving a workbook as .xlsx, reading its parts back, and opening a base
// workbook for its pictures.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/report/XLControl.h"
#include "platform/report/XLFormatText.h"
#include "platform/report/ZipReader.h"

namespace {

// A PNG image of 2 x 1 pixels.
const std::string& Png() {
  static const char kBytes[] =
      "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x02"
      "\x00\x00\x00\x7B\x40\xE8\xDD\x00\x00\x00\x0D\x49\x44\x41\x54\x78\x9C\x63\xF8\xCF\x00\x04\xFF\x01\x07\x00"
      "\x01\xFF\xE2\x23\x9E\x59\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82";
  static const std::string png(kBytes, sizeof kBytes - 1);
  return png;
}

std::string TempPath(const char* pszName) { return ::testing::TempDir() + pszName; }

std::string Part(const CZipReader& zip, const char* pszName) {
  std::string data;
  EXPECT_TRUE(zip.ReadEntry(pszName, &data)) << pszName;
  return data;
}

::testing::AssertionResult Holds(const std::string& xml, const std::string& piece) {
  if (xml.find(piece) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no " << piece << " in\n" << xml;
}

}  // namespace

TEST(CXLControlSave, TheSavedFileHoldsWhatTheModelHeld) {
  CXLControl xl;
  xl.SetXL(0, 0, "㉯ 철근비 검토", 0);
  xl.SetXL(1, 1, "12.3456", 0);
  xl.SetNumberFormat(1, 1, 1, 1, "0.000");
  xl.SetXL(2, 0, "D(mm)", 0);
  xl.SetMergeCell(2, 0, 2, 2);
  xl.SetCellColor(2, 0, 2, 2, 34);
  xl.CellOutLine(2, 0, 2, 2, -4119, 1, 2);
  xl.SetHoriAlign(2, 0, 2, 2, 6);
  ASSERT_TRUE(xl.AddSheet("단면"));
  ASSERT_TRUE(xl.SetActiveSheet("단면"));
  CXLFormatText text(&xl);
  text.GoPosition(-1, 40);
  text.AddFormatText("$s+10$h%s$n", "전단에 대한 검토 (");
  const std::string path = TempPath("rcdesign_report_save.xlsx");
  ASSERT_TRUE(xl.SaveXL(path.c_str()));

  CZipReader zip;
  ASSERT_TRUE(zip.OpenFile(path.c_str()));
  const std::string book = Part(zip, "xl/workbook.xml");
  EXPECT_TRUE(Holds(book, "name=\"Sheet1\""));
  EXPECT_TRUE(Holds(book, u8"name=\"단면\""));
  // Shared strings in order of first use: index 0 the Korean heading.
  const std::string strings = Part(zip, "xl/sharedStrings.xml");
  EXPECT_TRUE(Holds(strings, u8"<si><t>㉯ 철근비 검토</t></si><si><t>D(mm)</t></si>"));
  const std::string sheet1 = Part(zip, "xl/worksheets/sheet1.xml");
  EXPECT_TRUE(Holds(sheet1, "<c r=\"A1\" t=\"s\"><v>0</v></c>"));
  EXPECT_TRUE(Holds(sheet1, "<v>12.3456</v>"));
  EXPECT_TRUE(Holds(sheet1, "<mergeCell ref=\"A3:C3\"/>"));
  const std::string sheet2 = Part(zip, "xl/worksheets/sheet2.xml");
  EXPECT_TRUE(Holds(sheet2, "<brk id=\"40\" max=\"16383\" man=\"1\"/>"));
  const std::string styles = Part(zip, "xl/styles.xml");
  EXPECT_TRUE(Holds(styles, "formatCode=\"0.000\""));
  EXPECT_TRUE(Holds(styles, "<fgColor rgb=\"FFCCFFFF\"/>"));  // palette index 34
  EXPECT_TRUE(Holds(styles, "<top style=\"double\"><color rgb=\"FF000000\"/></top>"));
  EXPECT_TRUE(Holds(styles, "horizontal=\"centerContinuous\""));
  std::remove(path.c_str());
}

// A failed save says why, naming the file and, where one is to blame, the
// sheet and cell; the next save that succeeds clears it.
TEST(CXLControlSave, AFailedSaveLeavesAReasonTheHostCanRead) {
  CXLControl xl;
  EXPECT_FALSE(xl.SaveXL("/nonexistent/dir/book.xlsx"));
  EXPECT_EQ(xl.GetSaveError(), "cannot save /nonexistent/dir/book.xlsx: No such file or directory");

  const std::string path = TempPath("rcdesign_report_reason.xlsx");
  CString name;
  xl.AddSheet("단면", &name);
  xl.SetActiveSheet(name);
  CXLPicture pic;
  pic.strName = "sketch";
  pic.nRow = 2;
  pic.nCol = 3;
  pic.data = "no image at all";
  xl.GetActiveSheet()->AddPicture(pic);
  EXPECT_FALSE(xl.SaveXL(path.c_str()));
  const CString& why = xl.GetSaveError();
  EXPECT_EQ(why.Find(("cannot save " + path + ": sheet \"단면\", picture D3: ").c_str()), 0) << why.GetString();
  EXPECT_GT(why.GetLength(), static_cast<int>(path.size()) + 40);  // libxlsxwriter's reason follows

  CXLControl good;
  good.SetXL(0, 0, "a", 0);
  EXPECT_FALSE(good.SaveXL("/nonexistent/dir/book.xlsx"));
  EXPECT_TRUE(good.SaveXL(path.c_str()));
  EXPECT_EQ(good.GetSaveError(), "");

  good.QuitXL();
  EXPECT_FALSE(good.SaveXL(path.c_str()));
  EXPECT_EQ(good.GetSaveError(), ("cannot save " + path + ": the workbook has no sheet").c_str());
  std::remove(path.c_str());
}

// A workbook saves whatever the title: a sheet named after it gets a name
// the file can hold, and a cell holding it keeps the 32,767 characters a
// cell of the file can hold, the last one whole.
TEST(CXLControlSave, AWorkbookSavesWhateverTheTitle) {
  CString title;
  for (int i = 0; i < 100000; ++i) title += "가";
  CXLControl xl;
  CString name;
  xl.AddSheet(title + ": [1/2]", &name);
  xl.AddSheet(title, &name);
  ASSERT_TRUE(xl.SetActiveSheet(name));
  xl.SetXL(0, 0, title, 0);
  CXLFormatText flowing(&xl);
  xl.SetActiveSheet("Sheet1");
  flowing.GoPosition(-1, 1);
  flowing.AddText(title, -1);
  const std::string path = TempPath("rcdesign_report_title.xlsx");
  ASSERT_TRUE(xl.SaveXL(path.c_str())) << xl.GetSaveError().GetString();
  EXPECT_EQ(xl.GetSheet(2)->GetText(0, 0), title);  // kept whole in memory

  CZipReader zip;
  ASSERT_TRUE(zip.OpenFile(path.c_str()));
  std::string korean31, cell;
  for (int i = 0; i < 31; ++i) korean31 += u8"가";
  for (int i = 0; i < 32767; ++i) cell += u8"가";
  const std::string book = Part(zip, "xl/workbook.xml");
  EXPECT_TRUE(Holds(book, "<sheet name=\"" + korean31 + "\""));
  EXPECT_TRUE(Holds(book, "<sheet name=\"" + korean31.substr(0, 27 * 3) + " (2)\""));
  const std::string strings = Part(zip, "xl/sharedStrings.xml");
  EXPECT_TRUE(Holds(strings, "<t>" + cell + "</t>"));
  EXPECT_FALSE(Holds(strings, cell + u8"가"));
  std::remove(path.c_str());
}

// The beam sheet's picture: a second control opens the base workbook,
// selects "Pic1", and the picture is copied two columns right of the
// current cell of the host's workbook.
TEST(CXLControlOpen, APictureOfTheBaseWorkbookIsCopiedToTheCell) {
  const std::string basePath = TempPath("rcdesign_report_base.xlsx");
  {
    CXLControl base;
    ASSERT_TRUE(base.AddSheet("Pic1"));
    ASSERT_TRUE(base.SetActiveSheet("Pic1"));
    CXLPicture pic;
    pic.strName = "단철근보";
    pic.nRow = 1;
    pic.nCol = 1;
    pic.data = Png();
    base.GetActiveSheet()->AddPicture(pic);
    ASSERT_TRUE(base.SaveXL(basePath.c_str()));
  }

  CXLControl host;
  host.SetXL(5, 2, "keep", 0);
  CXLControl* pBase = new CXLControl(0);
  ASSERT_TRUE(pBase->OpenXL(basePath.c_str(), ""));
  ASSERT_EQ(pBase->GetSheetCount(), 2);
  EXPECT_TRUE(pBase->SetActiveSheet("Pic1"));
  EXPECT_FALSE(host.CopyPicture(pBase, "복철근보", host.GetCellStr(5, 4)));
  EXPECT_TRUE(host.CopyPicture(pBase, "단철근보", host.GetCellStr(5, 4)));
  pBase->QuitXL();
  delete pBase;

  const CXLSheet& sheet = *host.GetActiveSheet();
  ASSERT_EQ(sheet.GetPictures().size(), 1u);
  EXPECT_EQ(sheet.GetPictures()[0].nRow, 5);
  EXPECT_EQ(sheet.GetPictures()[0].nCol, 4);
  EXPECT_EQ(sheet.GetPictures()[0].data, Png());
  EXPECT_EQ(sheet.GetText(5, 2), "keep");

  const std::string hostPath = TempPath("rcdesign_report_host.xlsx");
  ASSERT_TRUE(host.SaveXL(hostPath.c_str()));
  CZipReader zip;
  ASSERT_TRUE(zip.OpenFile(hostPath.c_str()));
  const std::string drawing = Part(zip, "xl/drawings/drawing1.xml");
  EXPECT_TRUE(Holds(drawing, "<xdr:from><xdr:col>4</xdr:col>"));
  EXPECT_TRUE(Holds(drawing, "<xdr:row>5</xdr:row>"));
  EXPECT_TRUE(Holds(drawing, u8"descr=\"단철근보\""));
  EXPECT_EQ(Part(zip, "xl/media/image1.png"), Png());
  std::remove(basePath.c_str());
  std::remove(hostPath.c_str());
}

TEST(CXLControlOpen, AFileThatIsNoWorkbookLeavesTheWorkbookAsItWas) {
  const std::string path = TempPath("rcdesign_report_garbage.xlsx");
  std::ofstream(path, std::ios::binary) << "PK\x03\x04 not really a zip archive";
  CXLControl xl;
  xl.SetXL(0, 0, "a", 0);
  EXPECT_FALSE(xl.OpenXL("/nonexistent/base.xlsx", ""));
  EXPECT_FALSE(xl.OpenXL(path.c_str(), ""));
  ASSERT_EQ(xl.GetSheetCount(), 1);
  EXPECT_EQ(xl.GetActiveSheet()->GetText(0, 0), "a");
  std::remove(path.c_str());
}

TEST(CZipReader, DamagedArchivesFailToReadWithoutReadingPastTheirEnd) {
  CXLControl xl;
  xl.SetXL(0, 0, "철근", 0);
  const std::string path = TempPath("rcdesign_report_zip.xlsx");
  ASSERT_TRUE(xl.SaveXL(path.c_str()));
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(path.c_str());
  CZipReader zip;
  ASSERT_TRUE(zip.OpenBytes(bytes));
  std::string data;
  ASSERT_TRUE(zip.ReadEntry("xl/sharedStrings.xml", &data));
  EXPECT_FALSE(zip.ReadEntry("xl/none.xml", &data));

  for (size_t keep : {size_t{0}, size_t{21}, bytes.size() / 2, bytes.size() - 1})
    EXPECT_FALSE(zip.OpenBytes(bytes.substr(0, keep))) << keep;

  // The central directory records: sizes and offsets that lie, and a
  // damaged stream.
  const size_t central = bytes.find("PK\x01\x02");
  ASSERT_NE(central, std::string::npos);
  const std::string name = bytes.substr(central + 46, static_cast<unsigned char>(bytes[central + 28]));
  const struct {
    size_t at;
    const char* value;
  } lies[] = {
      {central + 24, "\xFF\xFF\xFF\xFF"},  // the entry's size
      {central + 24, "\x01\x00\x00\x00"},
      {central + 20, "\xFF\xFF\xFF\x7F"},  // the compressed size
      {central + 42, "\xFF\xFF\xFF\x00"},  // the local header's offset
      {central + 16, "\x00\x00\x00\x00"},  // the checksum
      {size_t{30} + static_cast<unsigned char>(bytes[26]) + static_cast<unsigned char>(bytes[28]) + 2,
       "\x00\xFF\x00\xFF"},  // the first entry's data
  };
  for (const auto& lie : lies) {
    std::string bad = bytes;
    bad.replace(lie.at, 4, lie.value, 4);
    CZipReader damaged;
    ASSERT_TRUE(damaged.OpenBytes(bad)) << lie.at;
    const std::string first = bytes.substr(30, static_cast<unsigned char>(bytes[26]));
    EXPECT_FALSE(damaged.ReadEntry(lie.at < central ? first : name, &data)) << lie.at;
  }
}

// Every sheet prints on A4 upright, one page wide: a sheet line of 150 bytes
// in column A reaches 150 × 7 = 1050 pixels, into the 17th column (17 × 64 =
// 1088 pixels), and 6.87 in of paper hold 659.5 pixels: scale
// ⌊100 × 659.52 / 1088⌋ = 60 %. The page break the sheet set stays; a sheet
// as narrow as the paper prints at full size.
TEST(CXLControlSave, SheetsPrintOnA4OnePageWideKeepingTheirPageBreaks) {
  CXLControl xl;
  xl.SetXL(0, 0, std::string(150, 'x').c_str(), 0);
  xl.SetXL(60, 2, "end", 0);
  xl.GetActiveSheet()->AddPageBreak(40);
  ASSERT_TRUE(xl.AddSheet("narrow"));
  ASSERT_TRUE(xl.SetActiveSheet("narrow"));
  xl.SetXL(3, 1, "short", 0);
  const std::string path = TempPath("rcdesign_report_print.xlsx");
  ASSERT_TRUE(xl.SaveXL(path.c_str()));

  CZipReader zip;
  ASSERT_TRUE(zip.OpenFile(path.c_str()));
  const std::string wide = Part(zip, "xl/worksheets/sheet1.xml");
  EXPECT_TRUE(Holds(wide, "<pageSetup paperSize=\"9\" scale=\"60\" orientation=\"portrait\""));
  EXPECT_TRUE(Holds(wide, "<brk id=\"40\" max=\"16383\" man=\"1\"/>"));
  EXPECT_EQ(wide.find("fitToPage"), std::string::npos);  // a fit to pages would drop the break
  const std::string narrow = Part(zip, "xl/worksheets/sheet2.xml");
  EXPECT_TRUE(Holds(narrow, "<pageSetup paperSize=\"9\" orientation=\"portrait\""));
  const std::string book = Part(zip, "xl/workbook.xml");
  EXPECT_TRUE(Holds(book, "Sheet1!$A$1:$Q$61"));
  EXPECT_TRUE(Holds(book, "narrow!$A$1:$B$4"));
  std::remove(path.c_str());
}

TEST(CXLControl, TheVersionIsTwelveUnlessSetOtherwise) {
  CXLControl xl;
  EXPECT_EQ(xl.GetVersion(), 12.0);
  xl.SetVersion(11.0);
  EXPECT_EQ(xl.GetVersion(), 11.0);
}

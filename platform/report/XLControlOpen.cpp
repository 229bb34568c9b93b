// Opening an .xlsx workbook: its sheets and the pictures placed on them,
// which is what a base workbook of pictures is read for.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/report/XLControl.h"
#include "platform/report/ZipReader.h"
#include "platform/text/Cp949.h"

namespace {

// Encodes one code point as one to four bytes. Zero, surrogates and values above 0x10FFFF are
// replaced by U+FFFD first, so a bad character reference can put neither a NUL nor an invalid
// sequence into the text.
void AppendUtf8(unsigned long cp, std::string* pOut) {
  if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  // The thresholds are the largest values that fit 7, 11 and 16 payload bits. For example 0xAC00
  // takes the three-byte branch and becomes EA B0 80.
  if (cp < 0x80) {
    *pOut += static_cast<char>(cp);
  } else if (cp < 0x800) {
    *pOut += static_cast<char>(0xC0 | cp >> 6);
    *pOut += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    *pOut += static_cast<char>(0xE0 | cp >> 12);
    *pOut += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    *pOut += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *pOut += static_cast<char>(0xF0 | cp >> 18);
    *pOut += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
    *pOut += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    *pOut += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// XML character data with its entity and character references resolved.
std::string Unescape(const std::string& s) {
  static const std::map<std::string, char> kNamed = {
      {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // Only an ampersand looks for a semicolon. When none follows anywhere, the ampersand is copied
    // as ordinary text.
    const size_t semi = s[i] == '&' ? s.find(';', i) : std::string::npos;
    if (semi == std::string::npos) {
      out += s[i];
      continue;
    }
    const std::string ref = s.substr(i + 1, semi - i - 1);
    if (ref.size() > 1 && ref[0] == '#') {
      const bool hex = ref[1] == 'x' || ref[1] == 'X';
      // For "&#x41;" ref is "#x41", so two characters are skipped and the rest is read in base 16,
      // giving "A". Digits that cannot be read give 0 and too many give the largest value;
      // AppendUtf8 turns both into U+FFFD.
      AppendUtf8(std::strtoul(ref.c_str() + (hex ? 2 : 1), nullptr, hex ? 16 : 10), &out);
    } else if (kNamed.count(ref)) {
      out += kNamed.at(ref);
    } else {
      // For an unknown name only the ampersand is copied and the scan goes on right behind it, so
      // "&foo;" comes out unchanged.
      out += s[i];
      continue;
    }
    // The loop's own increment then steps past the semicolon.
    i = semi;
  }
  return out;
}

// "xdr:from" gives "from" and "r:embed" gives "embed", so the readers below do not depend on which
// prefixes a document declares.
std::string LocalName(const std::string& s) {
  const size_t colon = s.find(':');
  return colon == std::string::npos ? s : s.substr(colon + 1);
}

// One tag of an XML document; names without their namespace prefix.
struct CXmlTag {
  std::string strName;
  std::map<std::string, std::string> attributes;
  bool bEnd = false;    // </name>
  bool bEmpty = false;  // <name/>
  std::string strText;  // the character data that follows the tag

  // A missing attribute and an empty one both read as an empty string, so callers cannot tell them
  // apart.
  std::string Get(const char* pszName) const {
    const auto it = attributes.find(pszName);
    return it == attributes.end() ? std::string() : it->second;
  }
};

// Walks the tags of a document, skipping declarations, comments and CDATA.
class CXmlScanner {
 public:
  explicit CXmlScanner(const std::string& xml) : m_xml(xml) {}

  // Fills *pTag with the next tag and returns true. False means the end of the document or markup
  // that cannot be read; the position then does not pass the failing point, so calling again gives
  // false again.
  bool Next(CXmlTag* pTag) {
    for (;;) {
      const size_t open = m_xml.find('<', m_pos);
      if (open == std::string::npos) return false;
      // Comments and CDATA are tested before the general "<!" case, because they may contain a ">"
      // that would end the skip too early.
      if (m_xml.compare(open, 4, "<!--") == 0) {
        m_pos = Skip(open, "-->");
      } else if (m_xml.compare(open, 9, "<![CDATA[") == 0) {
        m_pos = Skip(open, "]]>");
      } else if (m_xml.compare(open, 2, "<?") == 0 || m_xml.compare(open, 2, "<!") == 0) {
        m_pos = Skip(open, ">");
      } else {
        return Read(open, pTag);
      }
      if (m_pos == std::string::npos) return false;
    }
  }

 private:
  // Returns the position just behind the terminator, or npos when it is missing, which ends the
  // scan in Next.
  size_t Skip(size_t from, const char* pszEnd) const {
    const size_t at = m_xml.find(pszEnd, from);
    return at == std::string::npos ? at : at + std::char_traits<char>::length(pszEnd);
  }

  static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

  // Parses the tag whose "<" is at open. The tag is reset first so that attributes of the previous
  // one do not linger, and m_pos moves only once the whole tag has been read.
  bool Read(size_t open, CXmlTag* pTag) {
    *pTag = CXmlTag();
    size_t i = open + 1;
    if (i < m_xml.size() && m_xml[i] == '/') {
      pTag->bEnd = true;
      ++i;
    }
    const size_t nameStart = i;
    while (i < m_xml.size() && !IsSpace(m_xml[i]) && m_xml[i] != '/' && m_xml[i] != '>') ++i;
    pTag->strName = LocalName(m_xml.substr(nameStart, i - nameStart));
    for (;;) {
      while (i < m_xml.size() && IsSpace(m_xml[i])) ++i;
      if (i >= m_xml.size()) return false;
      if (m_xml[i] == '>') break;
      if (m_xml[i] == '/') {
        pTag->bEmpty = true;
        ++i;
        continue;
      }
      const size_t eq = m_xml.find('=', i);
      if (eq == std::string::npos || eq + 1 >= m_xml.size()) return false;
      std::string name = m_xml.substr(i, eq - i);
      while (!name.empty() && IsSpace(name.back())) name.pop_back();
      size_t q = eq + 1;
      while (q < m_xml.size() && IsSpace(m_xml[q])) ++q;
      if (q >= m_xml.size() || (m_xml[q] != '"' && m_xml[q] != '\'')) return false;
      // The value ends at the same kind of quote that opened it, so a ">" or the other quote
      // inside it is plain content.
      const size_t close = m_xml.find(m_xml[q], q + 1);
      if (close == std::string::npos) return false;
      // emplace keeps the first value when two attributes share a local name, such as "id" and
      // "r:id" on one tag.
      pTag->attributes.emplace(LocalName(name), Unescape(m_xml.substr(q + 1, close - q - 1)));
      i = close + 1;
    }
    const size_t textEnd = m_xml.find('<', i + 1);
    // The text is only looked at, not consumed: m_pos is set right behind the ">", and the next
    // search for "<" runs over the text.
    pTag->strText = Unescape(m_xml.substr(i + 1, textEnd == std::string::npos ? std::string::npos : textEnd - i - 1));
    m_pos = i + 1;
    return true;
  }

  // Held by reference, so the document string must outlive the scanner and stay unchanged while it
  // is in use.
  const std::string& m_xml;
  size_t m_pos = 0;
};

// The archive path of a relationship target, relative to the folder of the
// part that refers to it (or absolute from the archive's root).
std::string ResolvePath(const std::string& strFolder, const std::string& strTarget) {
  std::vector<std::string> parts;
  // From folder "xl/drawings/" the target "../media/image1.png" becomes "xl/media/image1.png" once
  // the ".." has removed "drawings". A leading slash drops the folder altogether.
  std::string path = strTarget.empty() || strTarget[0] != '/' ? strFolder + strTarget : strTarget.substr(1);
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    const std::string part = path.substr(start, slash - start);
    if (part == "..") {
      // A ".." at the root has nothing to remove and is ignored.
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = slash + 1;
  }
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : "/") + p;
  return out;
}

// The trailing slash is kept so that a name can be appended directly; a part at the root gives an
// empty folder.
std::string FolderOf(const std::string& strPart) {
  const size_t slash = strPart.rfind('/');
  return slash == std::string::npos ? std::string() : strPart.substr(0, slash + 1);
}

// The internal relationships of a part: id -> (type, archive path).
struct CRelation {
  std::string strType;
  std::string strPath;
};

std::map<std::string, CRelation> ReadRelations(const CZipReader& zip, const std::string& strPart) {
  std::map<std::string, CRelation> rels;
  const std::string folder = FolderOf(strPart);
  std::string xml;
  // "xl/workbook.xml" has its relationships in "xl/_rels/workbook.xml.rels", and an empty part
  // name leads to "_rels/.rels", those of the package itself. A part without such an entry simply
  // has no relations.
  if (!zip.ReadEntry(folder + "_rels/" + strPart.substr(folder.size()) + ".rels", &xml)) return rels;
  CXmlScanner scan(xml);
  CXmlTag tag;
  while (scan.Next(&tag)) {
    // An external target is not an entry of the archive, so it must not be resolved to a path.
    if (tag.bEnd || tag.strName != "Relationship" || tag.Get("TargetMode") == "External") continue;
    rels[tag.Get("Id")] = {tag.Get("Type"), ResolvePath(folder, tag.Get("Target"))};
  }
  return rels;
}

// Relationship types are URIs and are compared by their last segment only, whatever namespace
// precedes it.
bool EndsWith(const std::string& s, const char* pszTail) {
  const size_t n = std::char_traits<char>::length(pszTail);
  return s.size() >= n && s.compare(s.size() - n, n, pszTail) == 0;
}

// Text that is no number reads as 0 and a negative index is raised to 0.
long ReadIndex(const std::string& s) {
  const long v = std::strtol(s.c_str(), nullptr, 10);
  return v < 0 ? 0 : v;
}

// Adds the pictures of one drawing part to the sheet.
void ReadDrawing(const CZipReader& zip, const std::string& strDrawing, CXLSheet* pSheet) {
  std::string xml;
  if (!zip.ReadEntry(strDrawing, &xml)) return;
  const std::map<std::string, CRelation> rels = ReadRelations(zip, strDrawing);
  CXmlScanner scan(xml);
  CXmlTag tag;
  CXLPicture pic;
  std::string embed;
  // An anchor may also have a "to" corner with its own row and col; this flag lets only the "from"
  // corner set the position.
  bool inFrom = false;
  // Shapes other than pictures carry cNvPr tags as well, so names and images are taken only inside
  // a "pic".
  bool inPic = false;
  while (scan.Next(&tag)) {
    const std::string& name = tag.strName;
    if (name == "twoCellAnchor" || name == "oneCellAnchor" || name == "absoluteAnchor") {
      if (!tag.bEnd) {
        pic = CXLPicture();
        embed.clear();
        continue;
      }
      const auto rel = rels.find(embed);
      // An anchor with no embedded image, an unknown relation id or an unreadable entry adds
      // nothing, and reading goes on with the next anchor.
      if (!embed.empty() && rel != rels.end() && zip.ReadEntry(rel->second.strPath, &pic.data)) pSheet->AddPicture(pic);
      embed.clear();
    } else if (name == "from") {
      inFrom = !tag.bEnd && !tag.bEmpty;
    } else if (name == "pic") {
      inPic = !tag.bEnd && !tag.bEmpty;
    } else if (inFrom && !tag.bEnd && name == "row") {
      pic.nRow = ReadIndex(tag.strText);
    } else if (inFrom && !tag.bEnd && name == "col") {
      pic.nCol = ReadIndex(tag.strText);
    } else if (inPic && !tag.bEnd && name == "cNvPr") {
      pic.strName = CString(Utf8ToCp949(tag.Get("name")));
      pic.strDescription = CString(Utf8ToCp949(tag.Get("descr")));
    } else if (inPic && !tag.bEnd && name == "blip") {
      embed = tag.Get("embed");
    }
  }
}

}  // namespace

// Sheets are gathered in a local vector and replace m_sheets only at the end, so the sheets
// already held stay in place when FALSE is returned. Only names and pictures are taken over, not
// cell contents.
int CXLControl::OpenXL(CString strFile, CString) {
  CZipReader zip;
  if (!zip.OpenFile(strFile.GetString())) return FALSE;
  // The usual location, used unless the package's own relationships name another main document.
  std::string book = "xl/workbook.xml";
  for (const auto& [id, rel] : ReadRelations(zip, ""))
    if (EndsWith(rel.strType, "/officeDocument")) book = rel.strPath;
  std::string xml;
  if (!zip.ReadEntry(book, &xml)) return FALSE;
  const std::map<std::string, CRelation> rels = ReadRelations(zip, book);
  std::vector<std::unique_ptr<CXLSheet>> sheets;
  CXmlScanner scan(xml);
  CXmlTag tag;
  while (scan.Next(&tag)) {
    if (tag.bEnd || tag.strName != "sheet") continue;
    // A name this workbook could not save (a character code page 949
    // has not) is made one by the rule of AddSheet.
    auto pSheet = std::make_unique<CXLSheet>(MakeUniqueSheetName(CString(Utf8ToCp949(tag.Get("name"))), sheets));
    // The "r:id" attribute is stored as "id". A sheet whose relation is not found is still added,
    // without pictures, so the order of the sheets is kept.
    const auto sheetRel = rels.find(tag.Get("id"));
    if (sheetRel != rels.end())
      for (const auto& [id, rel] : ReadRelations(zip, sheetRel->second.strPath))
        if (EndsWith(rel.strType, "/drawing")) ReadDrawing(zip, rel.strPath, pSheet.get());
    // Added only after its name was chosen, so each name is checked against the sheets before it.
    sheets.push_back(std::move(pSheet));
  }
  if (sheets.empty()) return FALSE;
  // The former sheets are destroyed here; pointers to them or to their cells must not be used
  // afterwards.
  m_sheets = std::move(sheets);
  m_nActiveSheet = 0;
  return TRUE;
}

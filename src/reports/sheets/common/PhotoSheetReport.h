#pragma once
// The photo sheet (写真票, m_A_Syashinhyo): every survey photo of a project
// with its data, three photo blocks a page, the picture beside the texts,
// river edition. Its survey header is KihonHeader::A (SetKihonHeaderA),
// which the bird sheets of hunting areas and colony maps share.

#include <QString>

namespace fendle {

namespace xlsx {
class Worksheet;
}

// The geometry of the photo sheet by 分野コード (3 and 5, the base map
// included; 4; every other group).
struct PhotoSheetLayout {
    long blockRows = 16;
    long fileNameOffset = 15;  // row of ファイル名 within a block
    long pageHeight = 53;
    static constexpr long kHeaderRows = 3;
    static constexpr long kBlocksPerPage = 3;
    static constexpr long kLastColumn = 20;
    static constexpr long kPictureOffset = 4;  // the picture area's first row within a block, column 6
    static constexpr long kPictureColumn = 6;
};
PhotoSheetLayout PhotoSheetLayoutFor(long bunyaCode);

// The entry (帳票ID 3, river edition).
bool A_Syashinhyo(const QString& sheetName);

}  // namespace fendle

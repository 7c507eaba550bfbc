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

// The dam edition: three blocks of blockRows rows a page of pageRows rows
// from row 4, the texts in column A (整列番号 in C, the distance of layouts A
// and B in B) with the indent before each, the picture in the frame merged
// from the block's fifth row, column F. Layouts: A birds; B 分野コード 2 or 5
// or 種別コード 2; C plants (種別コード 1), insects and plankton; D fish.
struct PhotoSheetDamLayout {
    char layout = 0;  // 'A' … 'D'; 0: the group has no photo sheet of this form
    long blockRows = 0;
    long pageRows = 0;
    bool indent = false;  // two ideographic spaces before every value
    static constexpr long kHeaderRows = 3;
    static constexpr long kBlocksPerPage = 3;
    static constexpr long kLastColumn = 20;
    static constexpr long kPictureOffset = 4;
    static constexpr long kPictureColumn = 6;
};
PhotoSheetDamLayout PhotoSheetDamLayoutFor(long bunyaCode, long shubetsuCode);
bool A_Syashinhyo_D(const QString& sheetName);

}  // namespace fendle

#pragma once
// 助言聞き取り等調査票: one page block of 49 rows per advice
// or interview of a project, with its number, the person interviewed, the
// survey staff present, date and time, place, and its long texts in the
// page's text boxes, from T_助言聞き取り等調査票 and the staff rows of
// T_調査担当者一覧 (テーブル番号 2006). 事前調査 帳票ID 3: A_Sidojyogen, and
// A_Sidojyogen_D for dam plankton projects. The two entries are one routine
// over the box layout of the template in hand.

#include "reports/frame/ReportRunner.h"

#include <QString>
#include <QStringList>

namespace fendle {

namespace xlsx {
class Worksheet;
}

struct SidojyogenSheet {
    static constexpr long kPageHeight = 49;
    static constexpr long kLastColumn = 8;      // H
    static constexpr long kStaffTableNo = 2006;  // テーブル番号 of the interview staff
    static constexpr long kFirstStaffRow = 8;   // page rows 8-10: one person each
    static constexpr long kLastStaffRow = 11;   // page row 11: the fourth and later, joined by "、"
};

// The fields of the page's text boxes, in box order: 指導助言の内容 and
// 重要種などの情報, その他 (river edition); 生息状況, 重要種に関する情報 (dam
// edition); 指導助言の内容 and 生息状況 alone on the plankton template (the
// dam entry, and plankton in either edition).
QStringList SidojyogenBoxFields(bool damEntry, long systemflag, long bunyaCode);

bool A_Sidojyogen(const QString& sheetName);
bool A_Sidojyogen_D(const QString& sheetName);

// Row 2: 地整_都道府県名 (column 1), 事務所_部局名 (3), 水系名 (4), 河川名 or
// ダム名 by edition (7), 調査年度 (8).
// (KihonHeader::Sidojyogen of the frame's header table.)
SurveyHeaderLayout KihonHeaderSidojyogenLayout();

// The staff of interview interviewNo on page pageIndex (from 0): 氏名 in
// column 2, 所属 in column 6 of page rows 8, 9, 10, one person each; row 11
// takes the fourth and later persons, their names and their distinct
// affiliations joined by "、". Nothing without staff rows; an error shows
// the box "[SetToho]" and the page goes on.
void SetToho(xlsx::Worksheet* ws, long interviewNo, long pageIndex, long pageHeight);

}  // namespace fendle

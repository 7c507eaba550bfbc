#pragma once
// f_Check (チェック処理): the check result sheet the import shows, modally,
// for each project it has read, before it commits or rolls back that
// project's work. The user confirms five header items by ticking them (the
// manual check) and sees the pass or fail of the import's three automatic
// checks. Every way of closing the sheet stores the result in the check
// history 一次チェック履歴 (SaveChkData).
//
// For the import (one call per project):
//
//     ShowCheckSheet(g, importWindow);   // inside the import's transaction
//
// shows the sheet of g (GCode, GName, JimName, KsnName, TDate, BName,
// DataFlag, GisFlag, PicFlag, DamName) and returns when the user has closed
// it. The same in two steps: f_Check sheet(owner); sheet.SetGData(...);
// sheet.exec(); sheet.SaveResult().
//
// Closing: 閉じる (cmdExit) closes at once when all five boxes are ticked;
// otherwise it asks the four-line question (確認メッセージ): No closes (the
// unticked items are stored as not confirmed), Yes keeps the sheet open. The
// title-bar close closes without asking; Escape does nothing.
//
// SaveChkData runs in the caller's transaction and opens none of its own:
// the row is committed or rolled back with the import's work. It keeps one
// row per (業務コード, 履歴分類コード 1, システムモード = System/Systemflag):
// 出力回数 1 when made, the stored value + 1 at every later save; the ten
// header columns copied from the project's row of the edition's project
// table; the five confirmations and the three automatic results; 最終出力日
// the date of the save (no time). A project without a row in the edition's
// project table writes nothing (True). Errors: a box tagged "<SaveChkData>",
// nothing written, False; the sheet closes all the same.
//
// Headless runs (tests of the import, the benchmark): SetCheckSheetTicksForTest
// makes ShowCheckSheet close the sheet with the given ticks instead of
// showing it, as the title-bar close does (history saved the same way).

#include "checktool/shell/ProjectRecord.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <map>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace fendle::quandel {

class f_Check : public QDialog {
    Q_OBJECT
public:
    explicit f_Check(QWidget* owner = nullptr);

    // Stores the project and the three automatic results; nothing else.
    void SetGData(int32_t GCode, const QString& GName, const QString& JimName, const QString& KsnName,
                  const QString& TDate, const QString& BName, bool DataFlag, bool GisFlag, bool PicFlag,
                  const QString& DamName);

    // Controls, by their names.
    QFrame* fraManual = nullptr;  // the manual check
    QFrame* fraAuto = nullptr;    // the automatic checks
    QLabel* lblManualHead = nullptr;  // "マニュアルチェック"
    QLabel* lblAutoHead = nullptr;    // "システム自動チェックの結果"
    std::array<QLabel*, 5> lblItem{};  // row captions of the manual frame
    std::array<QLabel*, 3> lblAuto{};  // row captions of the automatic frame
    // 0-4 the values of the five items; 7/8, 9/10, 11/12 合格 / 不合格 of the three checks.
    std::map<int, QLabel*> Label4;
    std::array<QCheckBox*, 5> Check1{};
    QPushButton* cmdExit = nullptr;

    // Fills the labels (run when the sheet is first shown).
    void ShowCheckResult();
    void cmdExit_Click();
    // Closes the sheet's record: SaveChkData once, whichever way it closes.
    void Unload();
    // SaveChkData's result once the sheet has been unloaded.
    bool SaveResult() const { return saveResult_; }
    bool Unloaded() const { return unloaded_; }

    // The heading colour of the two frames and the colour of a marked result.
    static QColor HeadingColor() { return QColor(0, 128, 128); }
    static QColor MarkedColor() { return QColor(0, 255, 255); }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool SaveChkData();
    void markResult(int passLabel, bool passed);

    int32_t gCode_ = 0;
    QString gName_, jimName_, ksnName_, tDate_, bName_, damName_;
    bool dataFlag_ = false, gisFlag_ = false, picFlag_ = false;
    bool shown_ = false;
    bool unloaded_ = false;
    bool saveResult_ = false;
};

// Shows the sheet of g modally (owned by owner), waits until it is closed and
// returns SaveChkData's result.
bool ShowCheckSheet(const GyomuData& g, QWidget* owner);

// While set, ShowCheckSheet ticks the five boxes as given and closes the
// sheet without showing it; std::nullopt restores the window.
void SetCheckSheetTicksForTest(std::optional<std::array<bool, 5>> ticks);

}  // namespace fendle::quandel

/*
 * Builds the modal check sheet, fills it from values handed over beforehand and writes the outcome
 * to the check history at most once per sheet. SetGData has to come before the first show, because
 * showEvent copies the stored values into the labels then and not again. Closing runs through
 * closeEvent to Unload, which calls SaveChkData and keeps its result for SaveResult.
 * ShowCheckSheet calls Unload once more after exec, so a sheet that was never shown is saved as
 * well. The ticks live in the check boxes and the automatic results in three flags until the save
 * reads both.
 */
#include "checktool/verify/CheckSheet.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "platform/db/Database.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace fendle::quandel {

namespace {

const QString kCheckHistory = QStringLiteral("一次チェック履歴");

// Copied from the project's row at every save, in this order.
const char16_t* const kCopied[] = {u"分野コード", u"調査年度", u"業務名", u"地整コード", u"水系コード",
                                   u"河川コード", u"入力業者名", u"入力者所属", u"入力者氏名", u"住所"};
// The manual boxes 0-4 and the automatic results, as stored.
const char16_t* const kManualFlags[5] = {u"調査名フラグ", u"対象河川フラグ", u"発注機関フラグ", u"調査年度フラグ",
                                         u"調査種別フラグ"};
// The order must match results[] in SaveChkData and the label pairs from 7 up: entry 0 belongs to
// dataFlag_, 1 to gisFlag_, 2 to picFlag_. Reordering one of them alone would store a result under
// another check's column.
const char16_t* const kAutoFlags[3] = {u"文字数値整合性フラグ", u"地図フォーマットフラグ", u"写真_図面の有無フラグ"};

// Index i is shared with kManualFlags, lblItem, Check1 and Label4, so the tick beside caption i is
// stored in flag column i. ShowCheckResult replaces caption 1 when Systemflag is not 0.
const char16_t* const kItemCaptions[5] = {u"■調査名", u"■対象河川", u"■発注機関", u"■調査年度", u"■調査種別"};
const char16_t* const kAutoCaptions[3] = {u"■文字・数値データの整合性チェック", u"■地図フォーマットのチェック",
                                          u"■写真・図面の有無チェック"};

// One static shared by the setter and ShowCheckSheet. The optional keeps "no override" apart from
// five unticked boxes, which is a valid setting.
std::optional<std::array<bool, 5>>& ticksForTest()
{
    static std::optional<std::array<bool, 5>> ticks;
    return ticks;
}

// Qt uses the first family of the list that is installed, so the later names serve machines
// without the first.
QFont headingFont()
{
    QFont f;
    f.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"), QStringLiteral("IPAPゴシック")});
    f.setPointSizeF(11.25);
    return f;
}

QLabel* heading(QWidget* parent, const QString& text, const QString& name)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(headingFont());
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, f_Check::HeadingColor());
    l->setPalette(p);
    return l;
}

// A bordered value label.
QLabel* valueLabel(QWidget* parent, int index, Qt::Alignment align)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("Label4_%1").arg(index));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setMinimumHeight(24);
    // A label does not paint its Window colour by default; without this the background set by
    // colour() would not show.
    l->setAutoFillBackground(true);
    return l;
}

void colour(QLabel* l, const QColor& back, const QColor& text)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, text);
    l->setPalette(p);
}

}  // namespace

// CustomizeWindowHint drops the default title-bar buttons, so just the title and the close button
// named here remain. The labels stay without project values until the first show.
f_Check::f_Check(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("f_Check"));
    setWindowTitle(QStringLiteral("チェック処理"));
    setModal(true);
    setSizeGripEnabled(false);

    auto* root = new QVBoxLayout(this);

    // ---- the manual check
    fraManual = new QFrame(this);
    fraManual->setObjectName(QStringLiteral("fraManual"));
    fraManual->setFrameShape(QFrame::StyledPanel);
    auto* manual = new QGridLayout(fraManual);
    lblManualHead = heading(fraManual, QStringLiteral("マニュアルチェック"), QStringLiteral("lblManualHead"));
    manual->addWidget(lblManualHead, 0, 0, 1, 2);
    auto* column = new QLabel(QStringLiteral("チェック欄"), fraManual);
    column->setObjectName(QStringLiteral("lblCheckColumn"));
    manual->addWidget(column, 0, 2, Qt::AlignHCenter);
    for (int i = 0; i < 5; ++i) {
        auto* c = new QLabel(QString::fromUtf16(kItemCaptions[i]), fraManual);
        c->setObjectName(QStringLiteral("lblItem_%1").arg(i));
        lblItem[static_cast<size_t>(i)] = c;
        Label4[i] = valueLabel(fraManual, i, Qt::AlignLeft);
        Label4[i]->setMinimumWidth(320);
        auto* box = new QCheckBox(fraManual);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        Check1[static_cast<size_t>(i)] = box;
        manual->addWidget(c, i + 1, 0);
        manual->addWidget(Label4[i], i + 1, 1);
        manual->addWidget(box, i + 1, 2, Qt::AlignHCenter);
    }
    manual->setColumnStretch(1, 1);
    root->addWidget(fraManual);

    // ---- the automatic checks
    fraAuto = new QFrame(this);
    fraAuto->setObjectName(QStringLiteral("fraAuto"));
    fraAuto->setFrameShape(QFrame::StyledPanel);
    auto* automatic = new QGridLayout(fraAuto);
    lblAutoHead = heading(fraAuto, QStringLiteral("システム自動チェックの結果"), QStringLiteral("lblAutoHead"));
    automatic->addWidget(lblAutoHead, 0, 0, 1, 3);
    for (int i = 0; i < 3; ++i) {
        auto* c = new QLabel(QString::fromUtf16(kAutoCaptions[i]), fraAuto);
        c->setObjectName(QStringLiteral("lblAuto_%1").arg(i));
        lblAuto[static_cast<size_t>(i)] = c;
        // i = 0, 1, 2 gives the pairs 7/8, 9/10 and 11/12, with pass on the odd number and fail on
        // the next. ShowCheckResult hands the same 7, 9 and 11 to markResult. Keys 5 and 6 are not
        // made, and since Label4 is a map, indexing them would insert a null pointer.
        const int pass = 7 + 2 * i;
        Label4[pass] = valueLabel(fraAuto, pass, Qt::AlignHCenter);
        Label4[pass]->setText(QStringLiteral("合格"));
        Label4[pass + 1] = valueLabel(fraAuto, pass + 1, Qt::AlignHCenter);
        Label4[pass + 1]->setText(QStringLiteral("不合格"));
        for (int k : {pass, pass + 1}) Label4[k]->setMinimumWidth(90);
        automatic->addWidget(c, i + 1, 0);
        automatic->addWidget(Label4[pass], i + 1, 1);
        automatic->addWidget(Label4[pass + 1], i + 1, 2);
    }
    automatic->setColumnStretch(0, 1);
    root->addWidget(fraAuto);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdExit = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("閉じる"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setMinimumSize(96, 32);
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    buttons->addWidget(cmdExit);
    root->addLayout(buttons);
    // Ties the dialog to the layout's size hint: the user cannot resize it, but it still grows
    // when ShowCheckResult puts in longer texts.
    root->setSizeConstraint(QLayout::SetFixedSize);
}

// The six strings and three flags are told apart by position alone, so a swapped argument still
// compiles. A call after the first show changes the flags that are saved, but the labels follow
// only when ShowCheckResult is run again.
void f_Check::SetGData(int32_t GCode, const QString& GName, const QString& JimName, const QString& KsnName,
                       const QString& TDate, const QString& BName, bool DataFlag, bool GisFlag, bool PicFlag,
                       const QString& DamName)
{
    gCode_ = GCode;
    gName_ = GName;
    jimName_ = JimName;
    ksnName_ = KsnName;
    tDate_ = TDate;
    bName_ = BName;
    dataFlag_ = DataFlag;
    gisFlag_ = GisFlag;
    picFlag_ = PicFlag;
    damName_ = DamName;
}

void f_Check::ShowCheckResult()
{
    Label4[0]->setText(gName_);
    // Row 1 shows the dam in the edition with a non-zero flag, otherwise the river. The else
    // branch sets the caption back, so a repeated call gives the right row whichever edition came
    // before.
    if (AppConfig.Systemflag != 0) {
        lblItem[1]->setText(QStringLiteral("■対象ダム"));
        Label4[1]->setText(damName_);
    } else {
        lblItem[1]->setText(QString::fromUtf16(kItemCaptions[1]));
        Label4[1]->setText(ksnName_);
    }
    Label4[2]->setText(jimName_);
    // The suffix is for display only: "2005" shows as "2005年度", while the history takes 調査年度 from
    // the project's row.
    Label4[3]->setText(tDate_ + QStringLiteral("年度"));
    Label4[4]->setText(bName_);
    markResult(7, dataFlag_);
    markResult(9, gisFlag_);
    markResult(11, picFlag_);
}

// Colours both labels of the pair each time, so a repeated call with the opposite result leaves no
// old mark. For example, passLabel 9 with passed false marks 10 and dims 9.
void f_Check::markResult(int passLabel, bool passed)
{
    const QPalette app = QApplication::palette();
    QLabel* marked = Label4[passed ? passLabel : passLabel + 1];
    QLabel* other = Label4[passed ? passLabel + 1 : passLabel];
    colour(marked, MarkedColor(), app.color(QPalette::Highlight));
    colour(other, app.color(QPalette::Button), app.color(QPalette::Dark));
}

void f_Check::showEvent(QShowEvent* e)
{
    // Show events can come again, for example after hiding; the labels are filled at the first one
    // alone.
    if (!shown_) {
        shown_ = true;
        ShowCheckResult();
    }
    QDialog::showEvent(e);
}

void f_Check::cmdExit_Click()
{
    bool all = true;
    for (QCheckBox* box : Check1) all = all && box->isChecked();
    if (!all) {
        const QString question = QStringLiteral("マニュアルチェック欄の内容を確認し、問題なければ\r\n") +
                                 QStringLiteral("チェックボックスにチェックを入れてください。\r\n") +
                                 QStringLiteral("（※「いいえ」を選択してしまうと、チェック欄は入力\r\n") +
                                 QStringLiteral("  できなくなりますのでご注意ください。）\r\n");
        // Tested against vbNo, so any other answer keeps the sheet open. Nothing is saved here:
        // close() leads to closeEvent, which does it.
        if (MessageService::show(question, vbInformation | vbYesNo, QStringLiteral("確認メッセージ")) != vbNo) return;
    }
    close();
}

void f_Check::closeEvent(QCloseEvent* e)
{
    // The outcome of the save does not hold up the close; a failure is kept in saveResult_ for the
    // caller.
    Unload();
    QDialog::closeEvent(e);
}

void f_Check::keyPressEvent(QKeyEvent* e)
{
    // The sheet has no cancel: Escape neither closes it nor skips the history.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void f_Check::Unload()
{
    if (unloaded_) return;
    // Set before the save, so a call arriving while SaveChkData has its error box open does not
    // save again. Without the guard, the Unload after exec in ShowCheckSheet would raise 出力回数 a
    // second time.
    unloaded_ = true;
    saveResult_ = SaveChkData();
}

bool f_Check::SaveChkData()
{
    // The project's row is opened first because it supplies the copied columns; the history row is
    // then added or edited. A table name cannot be bound as a parameter, so it goes into the text,
    // while the code is bound.
    const QString table = ProjectTableName();
    const int mode = AppConfig.Systemflag;
    RecordsetPtr project;
    RecordsetPtr history;
    if (!OpenRecordset(table, project, QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ?").arg(table), true,
                       kRsReadOnly, {Value(gCode_)}))
        return false;
    try {
        if (project->Eof()) {
            CloseRecordset(project);
            return true;
        }
        // All three key parts are needed to find the row: the same project can have rows of
        // another 履歴分類コード or another edition, and these must stay untouched.
        if (!OpenRecordset(kCheckHistory, history,
                           QStringLiteral("SELECT * FROM 一次チェック履歴 WHERE 業務コード = ? AND 履歴分類コード = 1 "
                                          "AND システムモード = ?"),
                           true, kRsDenyReadWrite, {Value(gCode_), Value(mode)})) {
            CloseRecordset(project);
            return false;
        }
        // The key columns are written only for a new row; an existing one was found by them. The
        // count goes 1 at the first save, 2 at the second.
        if (history->Eof()) {
            history->AddNew();
            history->Fields(QStringLiteral("システムモード")) = Value(mode);
            history->Fields(QStringLiteral("業務コード")) = Value(gCode_);
            history->Fields(QStringLiteral("出力回数")) = Value(1);
            history->Fields(QStringLiteral("履歴分類コード")) = Value(1);
        } else {
            history->Edit();
            history->Fields(QStringLiteral("出力回数")) = Value(history->Fields(QStringLiteral("出力回数")).LngOr(0) + 1);
        }
        // Taken from the table at save time, not from the values given to SetGData, and on an edit
        // too, so the history row follows later changes of the project.
        for (const char16_t* column : kCopied)
            history->Fields(QString::fromUtf16(column)) = project->Fields(QString::fromUtf16(column)).Value();
        for (int i = 0; i < 5; ++i)
            history->Fields(QString::fromUtf16(kManualFlags[i])) = Value(Check1[static_cast<size_t>(i)]->isChecked());
        const bool results[3] = {dataFlag_, gisFlag_, picFlag_};
        for (int i = 0; i < 3; ++i) history->Fields(QString::fromUtf16(kAutoFlags[i])) = Value(results[i]);
        history->Fields(QStringLiteral("最終出力日")) = Value(QDate::currentDate());
        history->Update();
        CloseRecordset(history);
        CloseRecordset(project);
        return true;
    } catch (const VbError& e) {
        CloseRecordset(history);
        CloseRecordset(project);
        ShowErrorMessage(e.info(), QStringLiteral("<SaveChkData>"), vbCritical, true, true);
        return false;
    }
}

bool ShowCheckSheet(const GyomuData& g, QWidget* owner)
{
    f_Check sheet(owner);
    sheet.SetGData(g.GCode, g.GName, g.JimName, g.KsnName, g.TDate, g.BName, g.DataFlag, g.GisFlag, g.PicFlag,
                   g.DamName);
    if (const auto& ticks = ticksForTest()) {
        for (int i = 0; i < 5; ++i) sheet.Check1[static_cast<size_t>(i)]->setChecked((*ticks)[static_cast<size_t>(i)]);
    } else {
        sheet.exec();
    }
    // Does nothing when closeEvent has already saved. With test ticks there is no show and no
    // close event, so this call is what writes the history.
    sheet.Unload();
    return sheet.SaveResult();
}

// The ticks stay in force for every later ShowCheckSheet until they are replaced or cleared.
void SetCheckSheetTicksForTest(std::optional<std::array<bool, 5>> ticks) { ticksForTest() = ticks; }

}  // namespace fendle::quandel

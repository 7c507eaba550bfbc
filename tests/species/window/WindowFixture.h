#pragma once
// A fish project with one name of each finding kind, and helpers to open the
// check window as the data menu does and to find its grid rows.

#include "species/NameCheckFixture.h"

#include "foundation/FormStack.h"
#include "foundation/WindowRegistry.h"
#include "platform/ui/SpreadGrid.h"
#include "species/NameCheckWindow.h"
#include "species/SpeciesRename.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace fendle::test {

constexpr int32_t kWinProject = 40001;
constexpr int32_t kWinSetting = 50001;

// The names and the kinds they give in a fish project.
struct KindCase {
    const char* name;
    int kind;
    int errClass;
};
inline const std::vector<KindCase>& KindCases()
{
    static const std::vector<KindCase> cases = {
        {"ミズテスト", 0, 0},          // one species, resolves
        {"ナゾノサカナ", 1, 3},        // nowhere in the catalog
        {"Testgenus aquatica", 2, 2},  // only the 学名 of a species
        {"ダブリ", 3, 3},              // two species
        {"Testgenus", 5, 3},           // a genus name without 属 or sp.
        {"リクテスト", 6, 2},          // a species of another group
        {"Landgenus", 7, 2},           // a genus of another group
    };
    return cases;
}

class CheckWindowTest : public NameCheckTest {
protected:
    void SetUp() override
    {
        NameCheckTest::SetUp();
        ASSERT_TRUE(LoadMasters());
        OpenProject(kWinProject, 1, 1);
        exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, 地区番号) VALUES (?, 1, '魚St.1')"), {L(kWinProject)});
        exec(QStringLiteral("INSERT INTO T_魚類調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 2, 3)"), {L(kWinProject)});
        exec(QStringLiteral("INSERT INTO T_魚類調査設定 (調査設定ID, 業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, ?, 1, 2, 3)"),
             {L(kWinSetting), L(kWinProject)});
        for (const KindCase& c : KindCases()) addResult(QString::fromUtf8(c.name));
        // The same unknown name in a table without place keys.
        exec(QStringLiteral("INSERT INTO T_回遊性魚類の遡上降河 (業務コード, 整列番号, 種名) VALUES (?, 1, 'ナゾノサカナ')"), {L(kWinProject)});
        RegisterSpeciesCheckWindows();
        opener = new QWidget();
        opener->show();
    }
    void TearDown() override
    {
        if (window) window->close();
        QCoreApplication::processEvents();
        delete opener;
        FormStack().reset();
        UnregisterWindow(QStringLiteral("All_ErrList"));
        SetRenameHookForTest({});
        NameCheckTest::TearDown();
    }
    void addResult(const QString& name)
    {
        exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 種名) VALUES (?, ?)"), {L(kWinSetting), Value(name)});
    }
    // Opens All_ErrList as the data menu's button does.
    ErrCheckWindow* open(bool literature = false)
    {
        if (literature) {
            // The literature caller sets the flag before the window loads.
            auto* w = new ErrCheckWindow();
            w->SetBunkenFlag(true);
            w->ShowFrom(opener);
            window = w;
        } else {
            window = qobject_cast<ErrCheckWindow*>(OpenModelessWindow(QStringLiteral("All_ErrList"), opener, QStringLiteral("種名チェック")));
        }
        return window;
    }
    void runCheck()
    {
        QTest::mouseClick(window->checkButton(), Qt::LeftButton);
        for (const MessageBoxCall& c : boxes.calls()) ADD_FAILURE() << "box: " << c.text.toStdString();
        boxes.clear();
    }
    // The grid row showing name (first match from row 1); 0 when none.
    int gridRow(const QString& name, int from = 1)
    {
        SpreadGrid* g = window->grid();
        for (int r = from; r <= g->MaxRows(); ++r)
            if (g->GetText(kErrColName, r) == name) return r;
        return 0;
    }
    void select(int row)
    {
        window->grid()->SetActiveCell(kErrColName, row);
        window->SelectGridRow(row);
    }
    void shoot(QWidget* w, const QString& name)
    {
        QCoreApplication::processEvents();
        const QString path = QDir::temp().filePath(name);
        w->grab().save(path);
        KeepOutput(path, name);
    }
    long resultRecords(const QString& where = QString(), const SqlParams& params = {})
    {
        return count(QStringLiteral("T_魚類種名エラーチェック情報"), where, params);
    }

    QWidget* opener = nullptr;
    QPointer<ErrCheckWindow> window;
};

}  // namespace fendle::test

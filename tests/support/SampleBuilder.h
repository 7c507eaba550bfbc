#pragma once
// The sample survey builder as the group parts see it. A part enters one
// group's project into the edition's database set through the program's
// windows, started from the main window as a person starts them:
//
//     bool BuildFishSample(SampleBuilder& b)
//     {
//         SampleProject p;
//         if (!b.CreateProject({1, 1, QStringLiteral("…")}, p)) return false;
//         All_Main* menu = b.OpenDataMenu(p);
//         ... stage menus, windows, saves through b.d (SampleDriver) ...
//         return b.RunNameCheck(p);
//     }
//
// and is listed in SampleGroupParts() (SampleSurvey.cpp). Tables whose forms
// do not exist yet are written row by row (WriteRows), and the part says so.

#include "platform/db/Db.h"
#include "support/SampleDriver.h"
#include "support/SampleSurvey.h"

#include <QColor>
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace fendle {
class All_Main;
class StageMenu;
class MainWindow;
}  // namespace fendle

namespace fendle::test {

// What the project dialog and header form are given for a new project.
struct SampleProjectSpec {
    int group = 1;
    int subItem = 1;          // 種別コード (2: the base map of group 3)
    QString name;             // 業務名
    int16_t year = 2026;      // first and last survey year
    // River edition: region, office, water system and river.
    QString region = QStringLiteral("北海道開発局");
    QString office = QStringLiteral("札幌開発建設部");
    QString waterSystem = QStringLiteral("石狩川");
    QString river = QStringLiteral("石狩川");
    // Dam edition: location, jurisdiction and dam.
    QString location = QStringLiteral("北海道");
    QString jurisdiction = QStringLiteral("直轄");
    QString dam = QStringLiteral("豊平峡ダム");
};

// A column value of a row written row by row.
using SampleRow = std::vector<std::pair<QString, Value>>;

class SampleBuilder {
public:
    SampleBuilder(SampleEdition edition, SampleDriver& driver, QString scratch, std::vector<SampleProject>& projects);
    ~SampleBuilder();

    SampleEdition edition;
    SampleDriver& d;
    const QString scratch;  // a private folder for files a window is given to pick
    std::vector<SampleProject>& projects;

    bool dam() const { return edition == SampleEdition::Dam; }
    Database& in() const;

    // The main window of the edition (made on first use).
    MainWindow* Main();
    // Creates a project through the project dialog and its header form, adds
    // it to projects and returns it in out.
    bool CreateProject(const SampleProjectSpec& spec, SampleProject& out);
    // Selects the project in the main window and opens its group data menu
    // (データ編集), which sets the open project as the program does.
    All_Main* OpenDataMenu(const SampleProject& p);
    // A stage menu (1 初期データ設定 … 4 結果とりまとめ) of the open data menu.
    StageMenu* OpenStage(All_Main* menu, int stage, const QString& name);
    // Closes every window the builder opened below the main window.
    void CloseWindows();

    // The species-name check of the open project over all its data (the
    // check window's run: every name resolved to its catalog codes); with
    // literature, over its previous surveys (the check window opened from the
    // previous-survey catalogue).
    bool RunNameCheck(bool literature = false);

    // Writes rows into a table whose entry form does not exist yet, one
    // INSERT per row with bound values; a column the table lacks is a failure.
    bool WriteRows(const QString& table, const std::vector<SampleRow>& rows);
    // Whether the input table has the column (for rows whose columns a later
    // step adds to the schema).
    bool HasColumn(const QString& table, const QString& column) const;

    // Enters the rows (date, title, text) in the open project's 重要な位置情報
    // sheet, opened through the stage menu's button (the dam menus list it)
    // or, where button is negative, by name as the river edition does; one save.
    struct ImportantLocation {
        QString date, title, text;
    };
    bool EnterImportantLocations(StageMenu* genti, int button, const std::vector<ImportantLocation>& rows);

    // Builds the open project's important-species list as a surveyor does:
    // Toku_Ichiran opened with the results menu's button 1 (重要種一覧表), the
    // designations (特定種地域指定コード) chosen in 指定区分選択 and saved,
    // then 自動取得 confirmed with OK; the list must hold a species at least.
    // Where the window shows the bank, every row is given 左岸 and saved.
    bool BuildImportantList(StageMenu* seiri, const QStringList& designations);

    // A location map (All_TikuItizu: district, hunting or colony map) opened
    // with the menu's button: a picture of the given name and colour chosen
    // with 参照 and saved.
    bool EnterLocationMap(StageMenu* menu, int button, const QString& window, const QString& picture, const QColor& colour);

    // A JPEG (64 × 48 unless a size is given, filled with colour, a line
    // across) in the scratch folder; its path.
    QString MakePicture(const QString& name, const QColor& colour, QSize size = QSize(64, 48));

private:
    QPointer<MainWindow> main_;
};

using SampleGroupPart = std::function<bool(SampleBuilder&)>;

// The parts, in the order they are built (SampleSurvey.cpp).
struct SampleGroupPartEntry {
    QString name;
    SampleGroupPart build;
};
const std::vector<SampleGroupPartEntry>& SampleGroupParts();

// Group parts.
bool BuildFishSample(SampleBuilder& b);
bool BuildFloraSample(SampleBuilder& b);
bool BuildBaseMapSample(SampleBuilder& b);
bool BuildPlantSectionsSample(SampleBuilder& b);
bool BuildVegetationMapSample(SampleBuilder& b);
// Registers SampleAddedCommunityName() through 未掲載植物群落登録 unless it is
// registered already (the base-map parts that use it call it first).
bool RegisterSampleAddedCommunity(SampleBuilder& b);
bool BuildBenthicSample(SampleBuilder& b);
bool BuildPlanktonSample(SampleBuilder& b);

bool BuildBirdSample(SampleBuilder& b);
bool BuildAmphibianSample(SampleBuilder& b);
bool BuildInsectSample(SampleBuilder& b);
bool BuildPreviousSample(SampleBuilder& b);
// The important-species lists of the later groups (after their earlier surveys).
bool BuildImportantListsSample(SampleBuilder& b);

bool BuildLiteratureSample(SampleBuilder& b);

}  // namespace fendle::test

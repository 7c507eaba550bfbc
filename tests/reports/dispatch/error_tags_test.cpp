// The error boxes of the report modules carry the tags the original sheets
// showed, exactly: "[m_T_Tokuteihyohon]" for the benthic specimen list (the
// module's name, not its entry's), "[G_Kakuninjyoukyoichiran]" for the
// benthic confirmation list (the fish list's tag, which that sheet shares).
// A table names every module source under src/reports/sheets with the tags
// of the boxes its code shows (the text between the brackets); the test reads
// the sources:
//
//  - every source that shows an error box or registers a module has a row
//    (a shared step whose tag comes from its callers has an empty one), and
//    every row's file exists;
//  - each tag of a row stands in its source as a text in double quotes;
//  - a tag the source writes out (ShowSheetError("…"), entryName = "…",
//    tag = "…") is one of its row's tags, so a box cannot carry a tag of its
//    own making unnoticed.
//
// Inner steps that the sheets fold into their entry's one box (one error box
// and False instead of a box per step, docs/design/reports.md) show no tag of
// their own and have none here.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace error_tags_test {

struct ModuleTags {
    const char* file;  // below src/reports/sheets
    std::vector<const char*> tags;
};

const ModuleTags kModuleTags[] = {
    {"amphibians_insects/AmphibianConfirmationList.cpp", {"R_Kakuninjyoukyoichiran", "R_Kakuninjyoukyoichiran_D"}},
    {"amphibians_insects/AmphibianMultiYearList.cpp", {"R_KeinenKakunin", "A_KeinenKakunin4_D"}},
    {"amphibians_insects/InsectConfirmationList.cpp", {"K_Kakuninjyoukyoichiran", "K_Kakuninjyoukyoichiran_D"}},
    {"amphibians_insects/InsectFieldSheet.cpp", {"R_Genchichosa1", "R_Genchichosa1_D"}},
    {"amphibians_insects/InsectIdentificationRecord.cpp", {"Ko_DoteiKekka", "Ko_DoteiKekka_D"}},
    {"amphibians_insects/SightingFieldSheet.cpp", {"R_FieldChousa1", "R_FieldChousa1_Dam"}},
    {"amphibians_insects/TrapFieldSheet.cpp", {"R_Torappu1", "R_Torappu1_D"}},
    {"basemap/BankProtectionSheet.cpp", {"K_GoganChosa", "K_GoganChosa_D"}},
    {"basemap/CompositionPictureSheet.cpp", {"K_GunkumiChousa2"}},
    {"basemap/CompositionSheet.cpp", {"K_GunkumiChousa1", "K_GunkumiChousa1_D"}},
    {"basemap/CrossRiverStructureSheet.cpp", {"K_KasenKosakuChosa", "K_KasenKosakuChosa_D"}},
    // Its box is titled "_ｴﾗｰﾒｯｾｰｼﾞ" and names " Genchi_17 " in its text: no tag.
    {"basemap/CrossSectionSheet.cpp", {}},
    {"basemap/InflowSheet.cpp", {"K_RyunyuChosa", "K_RyunyuChosa_D"}},
    {"basemap/RiffleSheet.cpp", {"K_HayaseChosa"}},
    {"basemap/RiverBedTypeSheet.cpp", {"K_KasyouChosa_D"}},
    {"basemap/StillWaterSheet.cpp", {"K_WakimizuChosa", "K_WakimizuChosa_D"}},
    {"basemap/VegetationAreaChangeList.cpp", {"Ki_KukanHendoiItiran", "Ki_KasenDataSet"}},
    {"basemap/VegetationAreaPitchList.cpp", {"Ki_1kmShokuseiItiran"}},
    {"basemap/VegetationLegendSheet.cpp", {"S_ShokuseiHanrei"}},
    {"basemap/WaterAreaSheets.cpp", {}},  // the water-area sheets' steps, tagged by each sheet
    {"basemap/WatersideSheet.cpp", {"K_MizubeKankyouChosa_D"}},
    {"benthic/BenthicConfirmationLists.cpp", {"G_Kakuninjyoukyoichiran", "T_KakuninJikiChikubetu"}},
    {"benthic/BenthicDetailedList.cpp", {"T_ChousaSyousaiKakunin"}},
    {"benthic/BenthicDistrictList.cpp", {"T_GenchiChosaChiku", "T_GenchiChosaChiku_D"}},
    {"benthic/BenthicFieldSurveySheet.cpp", {"T_Genchichosa1_1", "T_Genchichosa1_2"}},
    {"benthic/BenthicIdentificationRecord.cpp", {"A_DoteiKekka", "A_DoteiKekka_D"}},
    {"benthic/BenthicLakeFieldSheet.cpp", {"T_Genchichosa1_1_Dam"}},
    {"benthic/BenthicRiverAreaFieldSheet.cpp", {"T_Genchichosa1_2"}},
    {"benthic/BenthicRoundSheet.cpp", {}},  // the field sheets' round steps, tagged by each sheet
    {"benthic/ImportantSpecimenList.cpp", {"m_T_Tokuteihyohon"}},
    {"birds/BirdColonyYearList.cpp", {"C_SyudanBunpuIchiran"}},
    {"birds/BirdDamConfirmationList.cpp", {"C_Kakuninjyoukyoichiran_D"}},
    {"birds/BirdDamFieldSheets.cpp", {"C_GenchiChousa_DamIgai", "C_GenchiChousa_Dam", "C_ShudanKirokuhyou_D"}},
    {"birds/BirdFieldRecordSheets.cpp", {"C_ShudanKirokuhyou", "C_SpotKirokuhyou"}},
    {"birds/BirdHuntingList.cpp", {"C_Syuryo", "C_Syuryo_D"}},
    {"birds/BirdImportantSpeciesByYear.cpp", {"C_JuyoshuKeinen"}},
    {"birds/BirdLongitudinalBySeason.cpp", {"C_RyuteibunpuHonsen2"}},
    {"birds/BirdLongitudinalWholePeriod.cpp", {"C_RyuteibunpuHonsen1"}},
    {"birds/BirdMapPictures.cpp", {"C_JyuyosyuSyudanbunpuItizu", "C_SyuryoIchizu"}},
    {"birds/BirdPeriodsEquipment.cpp", {"C_ChosaKiki"}},
    {"birds/BirdSheetCommon.cpp", {}},  // the bird sheets' shared run, tagged by each sheet
    {"birds/BirdSpotLists.cpp", {"C_ShudanKashoItiran", "C_SpotChousaItiran"}},
    {"common/AdviceInterviewSheet.cpp", {"A_Sidojyogen", "SetToho"}},
    {"common/DiscussionSheets.cpp", {"A_Genchikakuninsyu", "A_Seisokutokasen", "A_Syoken"}},
    {"common/ExistingLiteratureList.cpp", {"A_Kiobunken"}},
    {"common/FieldSurveyOverview.cpp", {"A_Genchigaiyo"}},
    {"common/IdentificationLiteratureList.cpp", {"A_Doteibunken", "A_Doteibunken_D"}},
    {"common/ImportantSpeciesLists.cpp", {"JuyoshuKeinen", "Ki_JuyoshuKeinen", "A_JuyoKeinenKakunin_D"}},
    {"common/LiteratureAbstractSheet.cpp", {"A_BunkenGaiyo", "A_BunkenGaiyo_D"}},
    {"common/LocationMapSheets.cpp", {"A_ChosaIchizu", "C_ChosaIchizu"}},
    {"common/MovingConfirmationList.cpp", {"IdouKakunin"}},
    {"common/MultiYearConfirmationLists.cpp",
     {"A_KeinenKakunin1", "A_KeinenKakunin2", "A_KeinenKakunin3", "A_KeinenKakunin1_D", "A_KeinenKakunin2_D",
      "A_KeinenKakunin3_D", "A_KeinenKakunin5_D"}},
    {"common/NameChangeList.cpp", {"A_Syumeihenko"}},
    {"common/OtherOrganismsList.cpp", {"A_SonotaSeibutu", "A_Sonota_D"}},
    {"common/PhotoList.cpp", {"A_Syashinseiri", "A_Syashinseiri_D"}},
    {"common/PhotoSheetReport.cpp", {"A_Syashinhyo", "A_Syashinhyo_D"}},
    {"common/SpeciesCatalogueSheets.cpp", {"A_KakuninsyuMokuroku1", "A_KakuninsyuMokuroku2", "A_KakuninsyuMokuroku3"}},
    {"common/SpecimenLists.cpp",
     {"A_Hyohonkanri", "A_Hyohonkanri_D", "G_Hyohonkanri_D", "T_Hyohonkanri_D", "S_Hyohonkanri_D", "Kizu_Hyohonkanri_D",
      "P_Hyohonkanri_D"}},
    {"common/SurveyExecutionList.cpp", {"A_ChosaJokyoItiran", "T_ChosaJokyoItiran_D"}},
    // The chart's page loop ends without a box of its own; its one box is named after the entry.
    {"fish/DistributionChartPages.cpp", {"G_Ruteibunpuzu"}},
    {"fish/FishConfirmationList.cpp", {"G_Kakuninjyoukyoichiran", "SetKakuninData", "SetKakuninData2", "SetKakuninSyuData"}},
    {"fish/FishDistrictDetailList.cpp", {"G_ChousaSyousaiKakunin", "SetKakuninData"}},
    {"fish/FishDistrictSeasonLists.cpp", {"G_ChousaChikuKubunbetu", "G_ChousaChikuGyohouetu"}},
    {"fish/FishExecutionLists.cpp", {"G_ChosaJokyoItiran8_1", "G_ChosaJokyoItiran8_2", "SetKakuninData"}},
    {"fish/FishFieldSurveySheet.cpp", {"G_Genchichosa1", "G_Genchichosa1_1", "G_ChousaTantoSet"}},
    {"fish/FishKillStockingLists.cpp", {"G_Heishi", "G_HoryuSanranKinryo", "G_HoryuSanranKinryo_D"}},
    {"fish/FishLakeFieldSurveySheet.cpp", {"G_Genchichosa1_2"}},
    {"fish/FisherySheet.cpp", {"G_GyogyoJittai", "SetGyokakuData", "SetGyokakuData2"}},
    {"fish/FisherySummaryMapSheet.cpp", {"G_Soukatsuzu"}},
    {"fish/LongitudinalConfirmationList.cpp", {"G_Jyudan", "G_DamukoBetuKakunin", "SetKakuninData", "SetKakuninSyuData"}},
    {"fish/MigratoryRunsSheet.cpp", {"G_SojyoKouga"}},
    {"plankton/PlanktonConfirmationList.cpp", {"P_Kakuninjyoukyoichiran"}},
    {"plankton/PlanktonDominantSpecies.cpp", {"P_YuusensyuIchiran"}},
    {"plankton/PlanktonIdentificationRecord.cpp", {"P_DouteiKekka_S", "P_DouteiKekka_D"}},
    {"plankton/PlanktonSpeciesInventory.cpp", {"P_KakuninsyuMokuroku"}},
    {"plankton/PlanktonYearList.cpp", {"P_KeinenKakunin"}},
    {"plants/ExecutionListsDam.cpp", {"S_ChosaJokyoItiran_D", "Ki_ChosaJokyoItiran_D"}},
    {"plants/ImportantSpeciesSheet.cpp", {"S_JuyoKakuninJokyo1"}},
    {"plants/InvasivePlantSheet.cpp", {"S_TokuteigairaiJokyo1"}},
    {"plants/PlantConfirmationList.cpp", {"S_Kakuninjyoukyoichiran", "S_Kakuninjyoukyoichiran_D", "Ki_Kakuninjyoukyoichiran_D"}},
    {"plants/PlantFieldSurveySheet.cpp", {"S_Genchichosa1", "S_Genchichosa1_D"}},
    {"plants/PlantRoundPages.cpp", {}},  // the plant field sheets' pages, tagged by each sheet
};

const QString kSheets = QStringLiteral(FENDLE_SOURCE_DIR "/src/reports/sheets/");

QString ReadSource(const QString& relative)
{
    QFile f(kSheets + relative);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The tags a source writes out for its boxes.
QStringList WrittenTags(const QString& source)
{
    static const QRegularExpression written(
        QStringLiteral(R"re((?:\b\w*[Tt]ag|\bentryName)\s*=\s*(?:QStringLiteral\(|QString::fromUtf(?:8|16)\()?u?8?"([^"]*)")re"
                       R"re(|ShowSheetError\((?:QStringLiteral\()?u?"([^"]*)")re"));
    QStringList tags;
    for (auto it = written.globalMatch(source); it.hasNext();) {
        const auto m = it.next();
        tags << (m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
    }
    return tags;
}

TEST(ReportErrorTags, EveryModuleSourceHoldsTheTagsOfItsBoxes)
{
    std::map<QString, std::set<QString>> table;
    for (const ModuleTags& row : kModuleTags) {
        const QString file = QString::fromUtf8(row.file);
        EXPECT_FALSE(table.count(file)) << "two rows for " << row.file;
        std::set<QString>& tags = table[file];
        for (const char* tag : row.tags) tags.insert(QString::fromUtf8(tag));
    }

    // Every source of a module or of a step with a box has its row.
    QStringList unlisted;
    int modules = 0;
    QDirIterator it(kSheets, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    static const QRegularExpression showsBox(QStringLiteral(R"(ShowSheetError\(|RunReportModule\(|RegisterReportModule\()"));
    while (it.hasNext()) {
        const QString relative = it.next().mid(kSheets.size());
        if (!ReadSource(relative).contains(showsBox)) continue;
        ++modules;
        if (!table.count(relative)) unlisted << relative;
    }
    EXPECT_EQ(modules, int(table.size()));
    EXPECT_TRUE(unlisted.isEmpty()) << "module sources without a row: " << unlisted.join(u' ').toStdString();

    for (const auto& [file, tags] : table) {
        SCOPED_TRACE(file.toStdString());
        const QString source = ReadSource(file);
        ASSERT_FALSE(source.isEmpty()) << "the row names no source";
        for (const QString& tag : tags)
            EXPECT_TRUE(source.contains(u'"' + tag + u'"')) << "the tag \"" << tag.toStdString() << "\" is not in the source";
        for (const QString& tag : WrittenTags(source))
            EXPECT_TRUE(tags.count(tag)) << "a box tagged \"[" << tag.toStdString() << "]\", which its sheet never showed";
    }
}

// The reading of written tags itself: each form a module uses, and texts
// that are no tag.
TEST(ReportErrorTags, TheWrittenTagsOfASourceAreRead)
{
    const QString source = QStringLiteral(R"src(
        spec.entryName = QStringLiteral("A_One");
        ShowSheetError(QStringLiteral("SetTwo"));
        const QString kLakeTag = QStringLiteral("T_Three");
        .tag = u"C_Four",
        .staffTag = u"G_Five",
        RegisterReportModule(QStringLiteral("T_Six"), nullptr);
        SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
    )src");
    EXPECT_EQ(WrittenTags(source), (QStringList{QStringLiteral("A_One"), QStringLiteral("SetTwo"), QStringLiteral("T_Three"),
                                                QStringLiteral("C_Four"), QStringLiteral("G_Five")}));
}

}  // namespace error_tags_test

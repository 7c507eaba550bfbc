/*
 * Knows for each survey table which columns are exported, in which order and of which kind, and
 * supplies the WHERE and ORDER BY text that selects its rows. The compact rows of kCatalogue are
 * expanded into a hash by table name on the first lookup, and GetCsvTableFields copies its answer
 * from there. Rows are normally chosen by 業務コード; for a table marked crossSections,
 * GetCsvDanmenWhere first queries the database for the identifiers to select. The condition and
 * its parameters are made together and have to be used together, since the placeholders are filled
 * by position. CsvCatalogueTables reads the unexpanded rows and so keeps their written order.
 */
#include "export/ColumnCatalogue.h"

#include "foundation/DbAccess.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QRegularExpression>

namespace fendle {

namespace {

// The entries are written as in the survey's export description: positions
// separated by "; ", each "n name K" or "a-b name K" (a range: the name's
// trailing half-width number counts up by one), "n -" for a position without
// name or kind, "n - K" for a position with a kind only. K: T text, N number,
// C code.
struct CatalogueRow {
    // The key of the expanded catalogue. It has to be unique in kCatalogue, because a second row
    // with the same name would replace the first one in the hash while CsvCatalogueTables would
    // list the name twice.
    const char16_t* table;
    // The number of fields the table is exported with. It sets the length of the expanded list, so
    // it must equal the last position in columns: a smaller number cuts off the rest, and a larger
    // one leaves empty fields at the end.
    int positions;
    // The complete clause with its keywords, not just the column names. It is handed on unchanged,
    // so a column named here must exist in the table even if it is not exported.
    const char16_t* orderBy;  // "" for none
    // When true, the rows are not selected by 業務コード but by the 調査断面ID values that belong to the
    // project, which costs an extra query each time the fields are asked for.
    bool crossSections;       // rows chosen by the project's cross sections
    // The kind belongs to the position in this table and not to the name: 底生調査区分コード is a number in
    // T_底生調査設定 and a code in T_底生調査箇所.
    const char16_t* columns;
};

// T_魚類調査設定、T_鳥類調査設定
constexpr const char16_t* kSettingDistrictRoundSpot =
    u"1 調査地区 N; 2 調査回 N; 3 箇所番号 N";
// T_植物組成調査設定、T_植物相調査設定、T_両爬哺調査設定
constexpr const char16_t* kSettingDistrictRound =
    u"1 調査地区 N; 2 調査回 N";
// T_魚類時期設定、T_底生時期設定
constexpr const char16_t* kPeriodWithSeason =
    u"1 調査回 N; 2 季節コード C; 3 時期 T; 4 選定根拠 T; 5 調査年月日１ T; 6 調査年月日２ T";
// T_植生群落、T_植生前回群落
constexpr const char16_t* kCommunities =
    u"1 植生基本分類コード C; 2 植生群落コード C; 3 区分細分番号 N";
// T_植生面積、T_植生前回面積
constexpr const char16_t* kAreas =
    u"1 河川コード C; 2 堤防区分コード C; 3 左右岸コード C; 4 距離 N; 5 整列番号 N; 6 植生群落コード C; 7 面積 N";

// The order of the rows is the order in which CsvCatalogueTables names the tables. Neighbouring
// literals are joined into one text, so each line of a column list except the last must end with
// "; ", blank included, or two entries run into one. Names with full-width digits, such as 調査年月日１
// and 調査年月日２, are written out one by one because a range counts half-width digits only; the same
// goes for 高さ1ａ, where the number is not at the end.
const CatalogueRow kCatalogue[] = {
    {u"T_調査基本情報", 16, u"", false,
     u"1 分野コード C; 2 今回調査年度1 N; 3 今回調査年度2 N; 4-5 -; 6 業務名 T; 7 入力業者名 T; 8 - T; "
     u"9 入力者所属 T; 10 入力者氏名 T; 11 住所 T; 12 電話番号 T; 13 Fax T; 14 メールアドレス T; "
     u"15 システム使用種別コード C; 16 システム使用目的概要 T"},
    {u"T_区間設定", 5, u"ORDER BY 整列番号", false,
     u"1 河川コード C; 2 距離1 N; 3 距離2 N; 4 環境区分 T; 5 整列番号 N"},
    {u"T_調査対象河川流域", 8, u"ORDER BY 整列番号", false,
     u"1 分野コード C; 2 整列番号 N; 3 河川コード C; 4 流域面積 N; 5 流路延長 N; 6 調査対象河川区間１ N; "
     u"7 調査対象河川区間２ N; 8 河川区分コード C"},
    {u"T_種名変更", 8, u"ORDER BY 整列番号", false,
     u"1 整列番号 N; 2 カタログコード N; 3 原記載種名 T; 4 目録階層コード N; 5 種コード N; 6 変更種名_和名 T; "
     u"7 変更種名_学名 T; 8 備考 T"},
    {u"T_指導助言聞き取り", 23, u"ORDER BY 整列番号", false,
     u"1 整列番号 N; 2 年月日 T; 3 時間１ T; 4 時間２ T; 5 場所 T; 6 相手氏名 T; 7 -; 8 相手所属 T; "
     u"9-21 -; 22 指導助言の内容 T; 23 重要種などの情報 T"},
    {u"T_同定文献調査", 7, u"ORDER BY 整列番号", false,
     u"1 整列番号 N; 2 報告編著者名 T; 3 発刊年１ N; 4 発刊年２ N; 5 文献名 T; 6 発行機関 T; 7 分類群 T"},
    {u"T_現地調査結果の概要", 1, u"", false,
     u"1 概要 T"},
    {u"T_写真表", 9, u"ORDER BY 整列番号", false,
     u"1 整列番号 N; 2 撮影年月日 T; 3 地区番号 T; 4 距離１ N; 5 距離２ N; 6 対象位置 C; 7 写真表題 T; "
     u"8 説明 T; 9 ファイル名 T"},
    {u"T_調査担当者", 8, u"ORDER BY 整列番号", false,
     u"1 整列番号 N; 2 氏名 T; 3 所属 T; 4 職名 T; 5 住所 T; 6 ＴＥＬ T; 7 担当分野 T; 8 調査経験等 T"},
    {u"T_重要種一覧表", 4, u"ORDER BY 整列番号", false,
     u"1 整列番号 N; 2 種コード N; 3 種名 T; 4 特定種区分 T"},
    {u"T_前回調査", 16, u"", false,
     u"1 河川コード C; 2 分野コード C; 3 調査開始年度 N; 4 調査終了年度 N; 5 報告編著者名 T; 6 発刊年１ N; "
     u"7 発刊年２ N; 8 文献名 T; 9 発行機関 T; 10 調査者 T; 11 調査時期 T; 12 調査範囲 T; 13 調査項目 T; "
     u"14 調査方法 T; 15 一般公開 C; 16 前回フラグ T"},
    {u"T_前回調査データ", 23, u"ORDER BY 入力順２, 入力順１", false,
     u"1 河川コード２ C; 2 分野コード C; 3 年度１ N; 4 年度２ N; 5 報告編著者名 T; 6 発刊年１ N; 7 発刊年２ N; "
     u"8 文献名 T; 9 確認区間コード C; 10 河川コード C; 11 左右岸コード C; 12 距離１ N; 13 距離２ N; "
     u"14 確認距離 N; 15 目録階層コード N; 16 種コード N; 17 種名 T; 18-23 確認状況1 T"},
    {u"T_河川基本設定", 7, u"ORDER BY 整列番号", false,
     u"1 整列番号 N; 2 河川コード C; 3 距離１ N; 4 距離２ N; 5 合流先分派元河川コード C; 6 合流先分派元左右岸 C; "
     u"7 合流分派フラグ T"},
    {u"T_河川工作物", 4, u"", false,
     u"1 河川コード C; 2 距離 N; 3 作図コード C; 4 名称 T"},
    {u"T_河川標高", 3, u"", false,
     u"1 河川コード C; 2 距離 N; 3 標高 N"},
    {u"T_河川沿い市区町村名", 5, u"", false,
     u"1 河川コード C; 2 距離１ N; 3 距離２ N; 4 左右岸コード C; 5 市区町村名 T"},
    {u"T_魚類調査設定", 3, u"", false,
     kSettingDistrictRoundSpot},
    {u"T_鳥類調査設定", 3, u"", false,
     kSettingDistrictRoundSpot},
    {u"T_底生調査設定", 6, u"", false,
     u"1 調査地区 N; 2 調査回 N; 3 箇所番号 N; 4 底生調査区分コード N; 5 底生環境区分コード N; 6 コドラート番号 N"},
    {u"T_植物組成調査設定", 2, u"", false,
     kSettingDistrictRound},
    {u"T_植物相調査設定", 2, u"", false,
     kSettingDistrictRound},
    {u"T_両爬哺調査設定", 2, u"", false,
     kSettingDistrictRound},
    {u"T_昆虫調査設定", 3, u"", false,
     u"1 調査地区 N; 2 調査回 N; 3 採集番号 N"},
    {u"T_魚類種名エラーチェック情報", 7, u"", false,
     u"1 調査分類 N; 2 地区番号 T; 3 季節コード C; 4 箇所番号 N; 5 種名 T; 6 エラー種別 C; 7 対処済みフラグ C"},
    {u"T_底生種名エラーチェック情報", 9, u"", false,
     u"1 調査分類 N; 2 地区番号 T; 3 季節コード C; 4 箇所番号 N; 5 底生調査区分コード C; 6 区分コドラート C; "
     u"7 種名 T; 8 エラー種別 C; 9 対処済みフラグ C"},
    {u"T_植物種名エラーチェック情報", 4, u"", false,
     u"1 調査分類 N; 2 種名 T; 3 エラー種別 C; 4 対処済みフラグ C"},
    {u"T_鳥類種名エラーチェック情報", 9, u"", false,
     u"1 調査分類 N; 2 調査地区 N; 3 調査回 N; 4 調査箇所 N; 5 種名 T; 6 エラー種別 N; 7 エラー名称 T; "
     u"8 対処済みフラグ T; 9 作業エリア T"},
    {u"T_両爬哺種名エラーチェック情報", 8, u"", false,
     u"1 調査分類 N; 2 調査地区 N; 3 調査回 N; 4 種名 T; 5 エラー種別 N; 6 エラー名称 T; 7 対処済みフラグ T; "
     u"8 作業エリア T"},
    {u"T_昆虫種名エラーチェック情報", 9, u"", false,
     u"1 調査分類 N; 2 調査地区 N; 3 調査回 N; 4 採集番号 N; 5 種名 T; 6 エラー種別 N; 7 エラー名称 T; "
     u"8 対処済みフラグ T; 9 作業エリア T"},
    {u"T_魚類調査地区", 14, u"ORDER BY 調査地区", false,
     u"1 調査地区 N; 2 河川コード C; 3 市区町村名 T; 4 地区番号 T; 5 地区名 T; 6 全体調査地区 T; 7 距離１ N; "
     u"8 距離２ N; 9 河床勾配 N; 10 セグメント区分コード C; 11 感潮の有無 C; 12 汽水域の有無 C; 13 河川形態コード C; "
     u"14 河川形態その他 T"},
    {u"T_魚類調査回", 3, u"ORDER BY 調査地区, 調査回", false,
     u"1 調査地区 N; 2 調査回 N; 3 季節コード C"},
    {u"T_魚類調査箇所", 19, u"ORDER BY 調査地区, 調査回, 箇所番号", false,
     u"1 調査地区 N; 2 調査回 N; 3 箇所番号 N; 4 河床材料コード C; 5 水深 N; 6 水域環境区分コード C; "
     u"7 礫の状態コード C; 8 水温 N; 9 流速 N; 10 調査年月日１ T; 11 調査年月日２ T; 12 調査時刻１ T; "
     u"13 調査時刻２ T; 14 天候コード C; 15 特記事項 T; 16-19 調査担当者1 T"},
    {u"T_魚類調査結果", 18, u"ORDER BY 調査地区, 調査回, 箇所番号, 入力順３, 入力順２, 入力順１", false,
     u"1 調査地区 N; 2 調査回 N; 3 箇所番号 N; 4 区分 N; 5 目録階層コード N; 6 種コード N; 7 種名 T; "
     u"8 魚介類生活型コード C; 9-13 個体数1 N; 14 最大長 N; 15 目視観察 T; 16-18 入力順1 N"},
    {u"T_魚類調査方法", 6, u"ORDER BY 調査地区, 調査回, 箇所番号, 整列番号", false,
     u"1 調査地区 N; 2 調査回 N; 3 箇所番号 N; 4 魚介類調査方法コード C; 5 捕獲方法 T; 6 整列番号 N"},
    {u"T_魚類時期設定", 6, u"ORDER BY 調査回", false,
     kPeriodWithSeason},
    {u"T_底生時期設定", 6, u"ORDER BY 調査回", false,
     kPeriodWithSeason},
    {u"T_魚類標本管理表", 19, u"ORDER BY 整列番号", false,
     u"1 整列番号 N; 2 標本番号 T; 3 目録階層コード N; 4 種コード N; 5 種名 T; 6 調査年月日１ T; 7 調査年月日２ T; "
     u"8 河川コード C; 9 調査地区 T; 10 地区番号 T; 11 個体数 N; 12 雄 N; 13 雌 N; 14 捕獲者氏名 T; "
     u"15 捕獲者所属 T; 16 同定者氏名 T; 17 同定者所属 T; 18 保管場所 T; 19 備考 T"},
    {u"T_回遊性魚類の遡上降河", 10, u"", false,
     u"1 目録階層コード N; 2 種コード N; 3 種名 T; 4 遡上時期 T; 5 遡上時の全長 T; 6 降河時期 T; 7 降河時の全長 T; "
     u"8 活動時間帯 T; 9 備考 T; 10 文献聞き取り T"},
    {u"T_魚類へい死一覧表", 9, u"", false,
     u"1 発生日 T; 2 河川コード C; 3 市区町村名 T; 4 場所名 T; 5 距離１ N; 6 距離２ N; 7 浮上魚数 T; 8 魚種 T; "
     u"9 原因 T"},
    {u"T_魚類放流産卵場所禁漁区間", 4, u"", false,
     u"1 種名 T; 2 放流場所 T; 3 産卵場所 T; 4 文献聞き取り先 T"},
    {u"T_漁業実態調査整理１", 9, u"ORDER BY 整理番号", false,
     u"1 整理番号 N; 2 協同組合名 T; 3 所在地 T; 4 代表者名 T; 5 共同漁場番号 T; 6 漁業権設定期間１ T; "
     u"7 漁業権設定期間２ T; 8 設定区間 T; 9 文献聞き取り先 T"},
    {u"T_漁業実態調査整理２", 10, u"ORDER BY 整理番号", false,
     u"1 整理番号 N; 2 年度 N; 3 目録階層コード N; 4 種コード N; 5 魚介類名 T; 6 漁獲量 N; 7 卵放流 N; "
     u"8 稚魚成魚放流_尾 N; 9 稚魚成魚放流_ＫＧ N; 10 備考 T"},
    {u"T_底生調査地区", 17, u"ORDER BY 調査地区", false,
     u"1 調査地区 N; 2 河川コード C; 3 市区町村名 T; 4 地区番号 T; 5 地区名 T; 6 全体調査地区 T; 7 距離１ N; "
     u"8 距離２ N; 9 河床勾配 N; 10 セグメント区分コード C; 11 感潮の有無 C; 12 汽水域の有無 C; 13 河川形態コード C; "
     u"14 河川形態その他 T; 15 電気伝導度 N; 16 干潟の有無 C; 17 干潟の河床材料コード C"},
    {u"T_底生調査回", 13, u"ORDER BY 調査地区, 調査回", false,
     u"1 調査地区 N; 2 調査回 N; 3 季節コード C; 4 調査年月日１ T; 5 調査年月日２ T; 6 調査時刻１ T; 7 調査時刻２ T; "
     u"8 天候コード C; 9 特記事項 T; 10-13 調査担当者1 T"},
    {u"T_底生調査箇所", 34, u"ORDER BY 調査地区, 調査回, 箇所番号", false,
     u"1 調査地区 N; 2 調査回 N; 3 箇所番号 N; 4 底生調査区分コード C; 5 底生環境区分コード C; 6 コドラート番号 N; "
     u"7-9 規格1 N; 10 水域環境区分コード C; 11 流速 T; 12-14 河床材料コード1 C; 15-17 礫の状況コード1 C; "
     u"18 水深 N; 19 水温 N; 20 面積 N; 21 備考 T; 22 湿重量 N; 23-26 同定担当者1 T; 27-30 所属1 T; "
     u"31-34 連絡先1 T"},
    {u"T_底生調査結果", 14, u"ORDER BY 調査地区, 調査回, 箇所番号, 入力順３, 入力順２, 入力順１", false,
     u"1 調査地区 N; 2 調査回 N; 3 箇所番号 N; 4 底生調査区分コード C; 5 底生環境区分コード C; 6 コドラート番号 N; "
     u"7 目録階層コード N; 8 種コード N; 9 種名 T; 10 個体数 N; 11 備考 T; 12 入力順１ N; 13 入力順２ N; "
     u"14 入力順３ N"},
    {u"T_底生重要種標本管理表", 19, u"ORDER BY 整列番号", false,
     u"1 整列番号 N; 2 標本番号 T; 3 目録階層コード N; 4 種コード N; 5 種名 T; 6 調査年月日１ T; 7 調査年月日２ T; "
     u"8 河川コード C; 9 調査地区 T; 10 地区番号 T; 11 個体数 N; 12 雄 N; 13 雌 N; 14 採集者氏名 T; "
     u"15 採集者所属 T; 16 同定者氏名 T; 17 同定者所属 T; 18 保管場所 T; 19 備考 T"},
    {u"T_植生群落", 3, u"", false,
     kCommunities},
    {u"T_植生前回群落", 3, u"", false,
     kCommunities},
    {u"T_植生面積", 7, u"ORDER BY 整列番号", false,
     kAreas},
    {u"T_植生前回面積", 7, u"ORDER BY 整列番号", false,
     kAreas},
    {u"T_植生断面調査回", 4, u"ORDER BY 調査地区, 調査回", false,
     u"1 調査地区 N; 2 調査回 N; 3 調査年月日１ T; 4 調査年月日２ T"},
    {u"T_植生断面調査結果", 9, u"ORDER BY 調査地区, 調査回", true,
     u"1 調査地区 N; 2 調査回 N; 3 距離１ N; 4 距離２ N; 5 植生群落コード C; 6 植生階層コード C; 7 目録階層コード N; "
     u"8 種コード N; 9 種名 T"},
    {u"T_植物組成調査地区", 35, u"ORDER BY 調査地区", false,
     u"1 調査地区 N; 2 河川コード C; 3 市区町村名 T; 4 地区番号 T; 5 全体調査地区 T; 6 距離１ N; 7 距離２ N; "
     u"8 左右岸コード C; 9 概略面積１ N; 10 概略面積２ N; 11 群落地形コード C; 12 方位 T; 13 傾斜 N; "
     u"14 群落環境コード C; 15 群落土湿コード C; 16 群落土性コード C; 17 群落名 T; 18-21 優占種1 T; "
     u"22 高さ1ａ N; 23 高さ1ｂ N; 24 高さ2ａ N; 25 高さ2ｂ N; 26 高さ3ａ N; 27 高さ3ｂ N; "
     u"28 高さ4ａ N; 29 高さ4ｂ N; 30-33 植被率1 N; 34 胸高直径１ａ N; 35 胸高直径１ｂ N"},
    {u"T_植物組成調査回", 14, u"", false,
     u"1 調査地区 N; 2 調査回 N; 3 季節コード C; 4 調査年月日１ T; 5 調査年月日２ T; 6-9 調査担当者1 T; "
     u"10-13 所属1 T; 14 -"},
    {u"T_植物組成調査結果", 11, u"ORDER BY 入力順３, 入力順２, 入力順１", false,
     u"1 調査地区 N; 2 調査回 N; 3 目録階層コード N; 4 種コード N; 5 種名 T; 6 植生階層コード C; 7 被度 T; "
     u"8 群度 T; 9 入力順１ N; 10 入力順２ N; 11 入力順３ N"},
    {u"T_植物相調査地区", 10, u"ORDER BY 調査地区", false,
     u"1 調査地区 N; 2 河川コード C; 3 市区町村名 T; 4 地区番号 T; 5 地区名 T; 6 全体調査地区 T; 7 距離１ N; "
     u"8 距離２ N; 9 左右岸コード C; 10 -"},
    {u"T_植物相調査回", 14, u"ORDER BY 調査地区, 調査回", false,
     u"1 調査地区 N; 2 調査回 N; 3 季節コード C; 4 調査年月日１ T; 5 調査年月日２ T; 6 特記事項 T; "
     u"7-10 調査担当者1 T; 11-14 所属1 T"},
    {u"T_植物相調査結果", 9, u"ORDER BY 入力順３, 入力順２, 入力順１", false,
     u"1 調査地区 N; 2 調査回 N; 3 目録階層コード N; 4 種コード N; 5 種名 T; 6 備考 T; 7 入力順１ N; "
     u"8 入力順２ N; 9 入力順３ N"},
    {u"T_植物時期設定", 10, u"ORDER BY 調査回", false,
     u"1 調査回 N; 2 季節コード C; 3 調査時期 T; 4 調査項目コード１ N; 5 調査項目コード２ N; 6 調査項目コード３ N; "
     u"7 調査項目コード４ N; 8 調査年月日１ T; 9 調査年月日２ T; 10 選定根拠 T"},
    {u"T_植物標本管理表", 16, u"ORDER BY 整列番号", false,
     u"1 整列番号 N; 2 標本番号 T; 3 目録階層コード N; 4 種コード N; 5 種名 T; 6 調査地区 N; 7 地区番号 N; "
     u"8 河川コード C; 9 調査年月日１ T; 10 調査年月日２ T; 11 採集者氏名 T; 12 採集者所属 T; 13 同定者氏名 T; "
     u"14 同定者所属 T; 15 保管場所 T; 16 備考 T"},
    {u"T_鳥類調査地区", 8, u"ORDER BY 調査地区", false,
     u"1 調査地区 N; 2 河川コード C; 3 市区町村名 T; 4 地区番号 N; 5 地区名 T; 6 全体調査地区 T; 7 距離１ N; "
     u"8 距離２ N"},
    {u"T_鳥類調査回", 7, u"ORDER BY 調査地区,調査回", false,
     u"1 調査地区 N; 2 調査回 N; 3 季節コード C; 4 調査年月日１ T; 5 調査年月日２ T; 6-7 -"},
    {u"T_鳥類調査結果", 19, u"ORDER BY 入力順３, 入力順２, 入力順１", false,
     u"1 調査地区 N; 2 調査回 N; 3 箇所番号 N; 4 目録階層コード N; 5 種コード N; 6 種名 T; 7 個体数 N; "
     u"8 高水敷法面の有無 C; 9 低水敷の有無 C; 10 環境類型コード C; 11 汀線の有無 C; 12 鳥類位置コード C; "
     u"13 繁殖行動コード C; 14 備考 T; 15 夜間 T; 16 野性化フラグ T; 17 入力順１ N; 18 入力順２ N; "
     u"19 入力順３ N"},
    {u"T_鳥類移動", 27, u"ORDER BY 入力順３, 入力順２, 入力順１", false,
     u"1 河川コード C; 2 距離１ N; 3 距離２ N; 4 左右岸コード C; 5 調査回 N; 6 季節コード C; 7 調査年月日１ T; "
     u"8 調査年月日２ T; 9 調査時刻１ T; 10 調査時刻２ T; 11 天候コード C; 12 目録階層コード N; 13 種コード N; "
     u"14 種名 T; 15 個体数 N; 16 高水敷法面の有無 C; 17 低水敷の有無 C; 18 環境類型コード C; 19 汀線の有無 C; "
     u"20 鳥類位置コード C; 21 繁殖行動コード C; 22 備考 T; 23 夜間 T; 24 野性化フラグ T; 25 入力順１ N; "
     u"26 入力順２ N; 27 入力順３ N"},
    {u"T_鳥類時期設定", 5, u"ORDER BY 調査回", false,
     u"1 調査回 N; 2 時期 T; 3 選定根拠 T; 4 調査年月日１ T; 5 調査年月日２ T"},
    {u"T_鳥類集団分布地一覧表", 16, u"ORDER BY 整列番号", false,
     u"1 調査回 N; 2 季節コード C; 3 箇所番号 N; 4 調査対象 T; 5 集団分布地コード C; 6 河川コード C; 7 距離１ N; "
     u"8 距離２ N; 9 聞き取り情報 T; 10 文献情報 T; 11 今回情報 T; 12 前回情報 T; 13 文献名 T; "
     u"14 聞き取り先調査者 T; 15 概況 T; 16 整列番号 N"},
    {u"T_鳥類狩猟", 8, u"", false,
     u"1 名称 T; 2 所在地 T; 3 鳥類保護区分コード C; 4 全体面積 N; 5 河川区域面積 N; 6 距離1 T; 7 存続期間1 T; "
     u"8 存続期間2 T"},
    {u"T_両爬哺調査地区", 87, u"ORDER BY 調査地区", false,
     u"1 調査地区 N; 2 河川コード C; 3 市区町村名 T; 4 地区番号 T; 5 地区名 T; 6 全体調査地区 T; 7 距離１ N; "
     u"8 距離２ N; 9 河床勾配 N; 10 左右岸コード C; 11 高水護岸の有無1 C; 12 高水護岸の有無2 C; "
     u"13 高水植生の有無1 C; 14 高水植生の有無2 C; 15 高水植生1 T; 16 高水植生2 T; 17 低水護岸の有無1 C; "
     u"18 低水護岸の有無2 C; 19 低水植生の有無1 C; 20 低水植生の有無2 C; 21 低水植生1 T; 22 低水植生2 T; "
     u"23 堤外池の有無 C; 24 堤外池の面積 N; 25 堤外ワンドの有無 C; 26 堤外ワンドの面積 N; 27 堤外湧水の有無 C; "
     u"28 堤外湧水の面積 N; 29 堤外河原の有無 C; 30 堤外中州の有無 C; 31 堤外横断施設の有無 C; 32 堤外横断施設１ T; "
     u"33 堤外横断施設２ T; 34-46 堤外地の状況101 T; 47-59 堤外地の状況201 T; 60 堤外地の状況その他 T; "
     u"61-73 堤内地の状況101 T; 74-86 堤内地の状況201 T; 87 提内地の状況その他 T"},
    {u"T_両爬哺調査回F", 17, u"ORDER BY 調査地区, 調査回", false,
     u"1 調査地区 N; 2 調査回 N; 3 季節コード C; 4 調査年月日１ T; 5 調査年月日２ T; 6 調査時刻１ T; 7 調査時刻２ T; "
     u"8 天候コード C; 9 特記事項 T; 10-13 調査担当者1 T; 14-17 所属1 T"},
    {u"T_両爬哺調査回T", 34, u"ORDER BY 調査地区, 調査回", false,
     u"1 調査地区 N; 2 調査回 N; 3 季節コード C; 4 調査年月日１ T; 5 調査年月日２ T; 6 設置年月日 T; "
     u"7-9 見回り年月日1 T; 10 設置時刻 T; 11-13 見回り時刻1 T; 14 設置天候コード C; 15-17 見回り天候コード1 C; "
     u"18 設置風の状況コード C; 19-21 見回り風の状況コード1 T; 22 設置気温 N; 23-25 見回り気温1 T; 26 特記事項 T; "
     u"27-30 調査担当者1 T; 31-34 所属1 T"},
    {u"T_両爬哺調査結果F", 18, u"ORDER BY 調査地区, 調査回, 入力順３, 入力順２, 入力順１", false,
     u"1 調査地区 N; 2 調査回 N; 3 両爬哺分類コード C; 4 観察内容確認コード C; 5 観察内容状態コード C; 6 目録階層コード N; "
     u"7 種コード N; 8 種名 T; 9 個体数 N; 10 観察環境 N; 11 写真の有無 C; 12 標本の有無 C; 13 -; "
     u"14 野性化フラグ T; 15 備考 T; 16 入力順１ N; 17 入力順２ N; 18 入力順３ N"},
    {u"T_両爬哺調査結果T", 21, u"ORDER BY 調査地区, 調査回, 入力順３, 入力順２, 入力順１", false,
     u"1 調査地区 N; 2 調査回 N; 3 両爬哺分類コード C; 4 目録階層コード N; 5 種コード N; 6 種名 T; "
     u"7 トラップコード N; 8 設置箇所の植物個別 T; 9 性別コード C; 10 頭胴長 N; 11 尾長 N; 12 後趾長 N; "
     u"13 耳長 N; 14 体重 N; 15 前趾長 N; 16 前趾幅 N; 17 野性化フラグ T; 18 備考 T; 19 入力順１ N; "
     u"20 入力順２ N; 21 入力順３ N"},
    {u"T_両爬哺調査種類T", 7, u"ORDER BY 調査地区, 調査回", false,
     u"1 調査地区 N; 2 調査回 N; 3 トラップコード N; 4 トラップ名称 T; 5 餌の種類 T; 6 設置数 N; 7 回収数 N"},
    {u"T_両爬哺調査手法", 5, u"", false,
     u"1 両爬哺分類コード C; 2 調査手法コード C; 3 規格 T; 4 調査対象 T; 5 調査時期 T"},
    {u"T_両爬哺時期設定", 6, u"ORDER BY 調査回", false,
     kPeriodWithSeason},
    {u"T_昆虫標本管理表", 19, u"ORDER BY 整列番号", false,
     u"1 整列番号 N; 2 標本番号 T; 3 目録階層コード N; 4 種コード N; 5 種名 T; 6 調査地区 N; 7 地区番号 T; "
     u"8 河川コード N; 9 調査年月日１ T; 10 調査年月日２ T; 11 個体数 N; 12 雄 N; 13 雌 N; 14 採集者氏名 T; "
     u"15 採集者所属 T; 16 同定者氏名 T; 17 同定者所属 T; 18 保管場所 T; 19 備考 T"},
    {u"T_昆虫調査地区", 36, u"ORDER BY 調査地区", false,
     u"1 調査地区 N; 2 河川コード C; 3 市区町村名 T; 4 地区番号 T; 5 地区名 T; 6 全体調査地区 T; 7 距離１ N; "
     u"8 距離２ N; 9 河床勾配 N; 10-22 堤内地の状況101 T; 23-35 堤内地の状況201 T; 36 その他状況 T"},
    {u"T_昆虫調査回", 25, u"ORDER BY 調査地区, 調査回", false,
     u"1 調査地区 N; 2 調査回 N; 3 季節コード C; 4 調査年月日１ T; 5 調査年月日２ T; 6 天候コード C; "
     u"7 風の状況コード C; 8 気温 N; 9 特記事項 T; 10-13 調査担当者1 T; 14-17 同定担当者1 T; 18-21 所属1 T; "
     u"22-25 連絡先1 T"},
    {u"T_昆虫調査採集", 9, u"ORDER BY 調査地区, 調査回, 採集番号", false,
     u"1 調査地区 N; 2 調査回 N; 3 採集番号 N; 4 採集方法コード C; 5 調査年月日１ T; 6 調査年月日２ T; "
     u"7 調査時刻１ T; 8 調査時刻２ T; 9 備考 T"},
    {u"T_昆虫調査結果", 13, u"ORDER BY 調査地区, 調査回, 採集番号, 入力順３, 入力順２, 入力順１", false,
     u"1 調査地区 N; 2 調査回 N; 3 採集番号 N; 4 目録階層コード N; 5 種コード N; 6 種名 T; 7-8 -; 9 個体数 N; "
     u"10 備考 T; 11 入力順１ N; 12 入力順２ N; 13 入力順３ N"},
    {u"T_昆虫調査方法規格", 2, u"", false,
     u"1 採集方法コード N; 2 規格 T"},
    {u"T_昆虫時期設定", 5, u"ORDER BY 調査回", false,
     u"1 調査回 N; 2 時期 T; 3 選定根拠 T; 4 調査年月日１ T; 5 調査年月日２ T"},
};

// The expanded form of a CatalogueRow, kept for the life of the program and copied out on request.
struct Entry {
    // Position n of the catalogue text is element n - 1 here.
    CsvColumnList columns;
    QString orderBy;
    bool crossSections = false;
};

// Translates the letter of an entry into the kind constant. The pattern in expand lets only T, N
// and C through, so the empty default is not reached from there; a new kind needs a letter both
// here and in that pattern.
QString kindText(QChar letter)
{
    switch (letter.unicode()) {
    case u'T': return kCsvKindText;
    case u'N': return kCsvKindNumber;
    case u'C': return kCsvKindCode;
    default: return QString();
    }
}

// Expands one row; a malformed row is a programming error caught by the
// catalogue test (it aborts in debug builds through Q_ASSERT).
Entry expand(const CatalogueRow& row)
{
    Entry e;
    e.orderBy = QString::fromUtf16(row.orderBy);
    e.crossSections = row.crossSections;
    // Creates all fields in advance, so the entries can be filled in by position and a position
    // the text does not mention remains as an empty field instead of shifting the ones after it.
    e.columns.assign(row.positions, CsvFieldDef{});
    // The groups are first position, last position, name and kind, where the second and fourth may
    // be missing. "9-13 個体数1 N" gives 9, 13, 個体数1 and N; "7 -" gives 7 and the dash. A name cannot
    // contain a blank, because the blank separates it from the kind.
    static const QRegularExpression position(QStringLiteral("^(\\d+)(?:-(\\d+))? (\\S+)(?: ([TNC]))?$"));
    // The lazy first group leaves the whole run of final digits to the second: 堤外地の状況101 splits
    // into 堤外地の状況 and 101, not into 堤外地の状況10 and 1. Without the Unicode option \d matches only the
    // half-width digits.
    static const QRegularExpression counted(QStringLiteral("^(.*?)(\\d+)$"));
    for (const QString& part : QString::fromUtf16(row.columns).split(QStringLiteral("; "))) {
        const QRegularExpressionMatch m = position.match(part);
        Q_ASSERT(m.hasMatch());
        const int first = m.captured(1).toInt();
        // An entry without a second number covers just its one position, so the loop below runs
        // once for it.
        const int last = m.captured(2).isEmpty() ? first : m.captured(2).toInt();
        // The dash stands for "no name" and must not reach the field as text. The kind is read
        // independently, so "8 - T" becomes an unnamed text field.
        const QString name = m.captured(3) == u"-" ? QString() : m.captured(3);
        const QString kind = m.captured(4).isEmpty() ? QString() : kindText(m.captured(4).at(0));
        QString base = name;
        int number = 0;
        // Only a range has its number taken apart. A single position keeps its name as written,
        // digits included, as in "2 今回調査年度1 N".
        if (last > first) {
            const QRegularExpressionMatch c = counted.match(name);
            Q_ASSERT(c.hasMatch());
            base = c.captured(1);
            number = c.captured(2).toInt();
        }
        // The second condition keeps a range that runs beyond the declared number of positions
        // from writing past the end of the list.
        for (int p = first; p <= last && p <= row.positions; ++p) {
            CsvFieldDef& col = e.columns[p - 1];
            // The number grows with the distance from the start of the range: in "10-22 堤内地の状況101
            // T", position 12 gets 101 + (12 - 10) and is named 堤内地の状況103, and position 22 ends at
            // 113. Leading zeros would be lost, since the number passes through an int.
            col.name = name.isEmpty() || last == first ? name : base + QString::number(number + (p - first));
            col.kind = kind;
        }
    }
    return e;
}

// Expands all rows on the first call and returns the same hash from then on, so the regular
// expressions run only once per row. The reference and the entries in it stay valid, because
// nothing is inserted later.
const QHash<QString, Entry>& catalogue()
{
    static const QHash<QString, Entry> entries = [] {
        QHash<QString, Entry> h;
        for (const CatalogueRow& row : kCatalogue) h.insert(QString::fromUtf16(row.table), expand(row));
        return h;
    }();
    return entries;
}

}  // namespace

// Goes to the array and not to the hash, since a QHash has no dependable order.
QStringList CsvCatalogueTables()
{
    QStringList names;
    for (const CatalogueRow& row : kCatalogue) names << QString::fromUtf16(row.table);
    return names;
}

// Builds the condition for a table whose rows are tied to the project only through the
// cross-section rounds. It reads the rounds of the 業務コード and makes one term per identifier: rounds
// with the identifiers 4, 7 and Null give "WHERE 調査断面ID = ? OR 調査断面ID = ?" with the parameters 4
// and 7.
QString GetCsvDanmenWhere(const CsvGyomuRecord& gyomu, SqlParams& params)
{
    // GetCsvTableFields passes in a list that already holds the 業務コード. Left there, it would take
    // the first placeholder and move the identifiers one place along.
    params.clear();
    RecordsetPtr rs;
    // A failed open ends in an exception, which keeps it apart from a project without cross
    // sections; that one is a normal case and gets a condition of its own below.
    if (!OpenRecordset(QStringLiteral("T_植生断面調査結果"), rs,
                       QStringLiteral("SELECT 調査断面ID FROM T_植生断面調査回 WHERE 業務コード = ? ORDER BY 調査地区, 調査回"), true,
                       kRsReadOnly, {Value(gyomu.業務コード)}))
        throw DbError(kJetObjectClosed, QStringLiteral("T_植生断面調査回のオープンに失敗しました。"));
    QStringList terms;
    for (; !rs->Eof(); rs->MoveNext()) {
        const Field id = rs->Fields(0);
        if (id.IsNull()) continue;  // a round without its identifier has no rows to take
        // Term and parameter are added in the same pass, after the Null check, so their number and
        // order agree.
        terms << QStringLiteral("調査断面ID = ?");
        params.emplace_back(Value(id.Lng()));
    }
    CloseRecordset(rs);
    // Without this branch the result would be the word WHERE with nothing after it, which is not
    // valid SQL.
    if (terms.isEmpty()) {
        // No cross section: a condition no row meets (an empty list matches nothing).
        params.emplace_back(SqlParam::List(QList<Value>{}));
        return QStringLiteral("WHERE 調査断面ID In (?)");
    }
    // The terms are not in brackets. Joining a further condition to this text with AND would bind
    // it to the last identifier only.
    return QStringLiteral("WHERE ") + terms.join(QStringLiteral(" OR "));
}

// Overwrites all five outputs, so nothing from an earlier table remains in them. The text in where
// has as many placeholders as whereParams has entries, and orderBy may be empty.
void GetCsvTableFields(const QString& table, CsvColumnList& columns, QString& where, QString& orderBy, SqlParams& whereParams,
                       const CsvGyomuRecord& gyomu)
{
    columns.clear();
    where = QStringLiteral("WHERE 業務コード = ?");
    // Supplies the single placeholder of the default condition; the two are replaced together when
    // the table goes by cross sections.
    whereParams = {Value(gyomu.業務コード)};
    orderBy.clear();
    const auto it = catalogue().constFind(table);
    // A table that is not in the catalogue raises no error. The caller can tell by the empty
    // columns, since each catalogued table has at least one position, while where is already set
    // to the 業務コード condition.
    if (it == catalogue().constEnd()) return;
    columns = it->columns;
    orderBy = it->orderBy;
    // Applies to T_植生断面調査結果 alone. If the query throws, columns and orderBy are already filled,
    // where still holds the 業務コード text and whereParams has been emptied, so the outputs must not
    // be used after an exception.
    if (it->crossSections) where = GetCsvDanmenWhere(gyomu, whereParams);
}

}  // namespace fendle

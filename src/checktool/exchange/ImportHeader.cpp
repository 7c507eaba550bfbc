/*
 * Turns the header text of a set to be imported into project and version records. GetTxtFileData
 * walks the lines, finds each one's label by its opening characters, cuts out the value and stores
 * it; the group word is looked up in the master table, and the CSV lines are checked against the
 * files really present in the set. The project number is tested last, once all lines are read.
 * CsvFileRefusal stands apart and words the reason after a CSV file was found wanting.
 */
#include "checktool/exchange/ImportHeader.h"

#include "checktool/exchange/ExchangeFiles.h"
#include "checktool/exchange/HeaderFile.h"
#include "checktool/shell/ToolState.h"
#include "foundation/CutOffRuns.h"
#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "platform/os/FileOps.h"
#include "platform/os/ProgramFolder.h"

#include <QFileInfo>

namespace fendle::quandel {

// Reverses HeaderBunyaName. Either edition's base-map word gives group 3, whatever edition is
// running, because the edition is judged later by the project number's first letter. SCode is not
// set here; it has its own line. On false g is unchanged.
bool GetBunyaCode(const QString& word, GyomuData& g)
{
    if (word == QStringLiteral("ダム環境基図調査") || word == QStringLiteral("河川環境基図調査")) {
        g.BCode = 3;
        g.BName = QStringLiteral("環境基図");
        return true;
    }
    if (word.isEmpty()) return false;
    const QString code = GetMstData(QStringLiteral("分野マスタ"), QStringLiteral("分野コード"), QStringLiteral("分野名Ｌ"),
                                    Value(word), QString(), Value(0), false);
    bool ok = false;
    const int bcode = code.toInt(&ok);
    // A word the master lacks gives an empty text, which toInt rejects.
    if (!ok) return false;
    g.BCode = bcode;
    g.BName = GetMstData(QStringLiteral("分野マスタ"), QStringLiteral("分野名Ｓ"), QStringLiteral("分野名Ｌ"), Value(word),
                         QString(), Value(0), false);
    return true;
}

// The name comes from the set's own folder, not from the 管理番号 in the header: folder "X/R1" with
// kind 2 gives "Csv/R1_bun.csv".
QString CsvFileOf(const QString& folder, int kind)
{
    // Entry 0 is a filler so that kind indexes directly; the range test below keeps other kinds
    // from reading past the array.
    static const char16_t* const kSuffix[] = {u"", u".csv", u"_bun.csv", u"_unreg.csv"};
    if (kind < 1 || kind > 3) return QString();
    return QStringLiteral("Csv/") + os::GetFolderName(os::WithSlash(folder)) + QString::fromUtf16(kSuffix[kind]);
}

// Gives 0 when the header says ×, 1 when the file is there, and 2 when the header claims it but no
// plain file is found. Any value except × counts as a claim, even an empty one. path is filled
// only with 1.
int GetCsvFileFlag(const QString& folder, const QString& value, int kind, QString& path)
{
    path.clear();
    if (value == QStringLiteral("×")) return 0;
    const QString relative = CsvFileOf(folder, kind);
    if (relative.isEmpty()) return 2;
    const os::OutsideFolder set(folder);
    os::EntryKind found = os::EntryKind::Missing;
    if (!set.kindOf(relative, found) || found != os::EntryKind::File) return 2;
    path = set.path(relative);
    return 1;
}

// Meant for a kind that GetCsvFileFlag answered with 2. It looks at the disk again to tell an
// entry that cannot be examined from a folder and from a missing file; for a file that is present
// it would still report it missing.
QString CsvFileRefusal(const QString& folder, int kind)
{
    const QString relative = CsvFileOf(folder, kind);
    const os::OutsideFolder set(folder);
    os::EntryKind found = os::EntryKind::Missing;
    QString why;
    if (!set.kindOf(relative, found, &why)) return why;
    if (found == os::EntryKind::Folder) return QStringLiteral("[%1]はファイルではありません。").arg(set.path(relative));
    return QStringLiteral("ヘッダファイルにあるファイル[%1]がありません。").arg(relative);
}

namespace {

enum class Key {
    GName, JimName, KsnName, DamName, DamkoName, GyosyaName, Bunya, TDate, KanriNo, SCode, FileDate,
    SystemVer, InputVer, SyukeiVer, OutputVer, MasterVer, MokurokuVer, Csv1, Csv2, Csv3, None
};

struct KeyWord {
    const char16_t* word;
    Key key;
};

// Compared with the start of the line in this order; the first that matches decides.
constexpr KeyWord kKeys[] = {
    {u"業務名", Key::GName},       {u"発注機関", Key::JimName},     {u"河川名", Key::KsnName},
    {u"ダム名", Key::DamName},     {u"ダム湖名", Key::DamkoName},   {u"業者名", Key::GyosyaName},
    {u"分野", Key::Bunya},         {u"調査年度", Key::TDate},       {u"管理番号", Key::KanriNo},
    {u"種別", Key::SCode},         {u"ファイル作成日", Key::FileDate}, {u"システム", Key::SystemVer},
    {u"入力DB", Key::InputVer},    {u"集計DB", Key::SyukeiVer},     {u"出力DB", Key::OutputVer},
    {u"マスタDB", Key::MasterVer}, {u"目録DB", Key::MokurokuVer},   {u"基本ファイル", Key::Csv1},
    {u"文献ファイル", Key::Csv2},  {u"未掲載ファイル", Key::Csv3},
};

// Comparing only the start lets the padding before the colon vary: "業務名  : A" matches 業務名. Section
// titles open with 【 and so match nothing. A new word that begins with an existing one must stand
// before it in the table.
Key KeyOf(const QString& line)
{
    for (const KeyWord& k : kKeys)
        if (line.startsWith(QString::fromUtf16(k.word))) return k.key;
    return Key::None;
}

// The text two characters after the first colon; without a colon, the text from the second character.
QString ValueOf(const QString& line)
{
    // Skips the colon and one character after it: "種別    : 2" gives "2". Later colons stay in the
    // value, so "業務名  : A:B" gives "A:B".
    const qsizetype colon = line.indexOf(u':');
    return colon < 0 ? line.mid(1) : line.mid(colon + 2);
}

}  // namespace

// g and v are filled line by line and not cleared first. A label the header lacks leaves its field
// as the caller passed it, a label that appears twice keeps the later value, and a false return
// can leave both records partly filled.
bool GetTxtFileData(const QString& folderIn, GyomuData& g, VerData& v, QString* why)
{
    const QString folder = os::WithSlash(folderIn);
    const os::OutsideFolder set(folder);
    const QString header = os::GetFolderName(folder) + QStringLiteral(".txt");
    const auto refuse = [&](const QString& text) {
        if (why) *why = text;
        return false;
    };
    QStringList lines;
    QString unread;
    if (!ReadTextFile(set, header, lines, &unread)) return refuse(unread);
    // Element 0 is not a line of the file, so the title stands at index 1 and must match exactly.
    if (lines.size() < 2 || lines.at(1) != QString::fromUtf16(kHeaderTitle))
        return refuse(QStringLiteral("[%1]の1行目が調査データファイルの見出しではありません。").arg(set.path(header)));
    g.GCode = 0;
    g.FolderPath = folder;
    for (int i = 1; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const Key key = KeyOf(line);
        if (key == Key::None) continue;
        const QString value = ValueOf(line);
        switch (key) {
        case Key::GName: g.GName = value; break;
        case Key::JimName: g.JimName = value; break;
        case Key::KsnName: g.KsnName = value; break;
        case Key::DamName: g.DamName = value; break;
        case Key::DamkoName: g.DamkoName = value; break;
        case Key::GyosyaName: g.GyosyaName = value; break;
        case Key::Bunya:
            if (!GetBunyaCode(value, g)) return refuse(QStringLiteral("[%1]の分野[%2]が分かりません。").arg(set.path(header), value));
            break;
        case Key::TDate: g.TDate = value; break;
        case Key::KanriNo: g.KanriNo = value; break;
        case Key::SCode: {
            bool ok = false;
            const int s = value.trimmed().toInt(&ok);
            // Checked before the cast to 16 bits, where 40000 would turn into -25536.
            if (!ok || s < -32768 || s > 32767) {
                ShowErrorMessage(QStringLiteral("[%1] 種別[%2]が数値ではありません。\r\n\r\n<GetTxtFileData>").arg(folder, value),
                                 vbCritical, true, ToolState().RunShowErrorFlag);
                return refuse(QStringLiteral("[%1]の種別[%2]が数値ではありません。").arg(set.path(header), value));
            }
            g.SCode = static_cast<int16_t>(s);
            break;
        }
        case Key::FileDate: g.FileDate = value; break;
        case Key::SystemVer: v.SystemVer = value; break;
        case Key::InputVer: v.InputVer = value; break;
        case Key::SyukeiVer: v.SyukeiVer = value; break;
        case Key::OutputVer: v.OutputVer = value; break;
        case Key::MasterVer: v.MasterVer = value; break;
        case Key::MokurokuVer: v.MokurokuVer = value; break;
        case Key::Csv1: g.CsvFlag[1] = GetCsvFileFlag(folder, value, 1, g.CsvPath[1]); break;
        case Key::Csv2: g.CsvFlag[2] = GetCsvFileFlag(folder, value, 2, g.CsvPath[2]); break;
        case Key::Csv3: g.CsvFlag[3] = GetCsvFileFlag(folder, value, 3, g.CsvPath[3]); break;
        case Key::None: break;
        }
    }
    // The 管理番号 names the project's data folder later: a project code's
    // shape only, so that it names no folder that is not a project's.
    if (!IsProjectCodeShape(g.KanriNo))
        return refuse(QStringLiteral("[%1]の管理番号[%2]は調査管理番号の形ではないため、フォルダ名に使えません。").arg(set.path(header), g.KanriNo));
    // The first letter ties a project to its edition: R when Systemflag is 0, D otherwise, so an R
    // project is refused while the dam edition runs.
    const QChar letter = AppConfig.Systemflag == 0 ? u'R' : u'D';
    if (!g.KanriNo.startsWith(letter))
        return refuse(QStringLiteral("[%1]の管理番号[%2]は現在の版（%3）のデータではありません。")
                          .arg(set.path(header), g.KanriNo, AppConfig.Systemflag == 0 ? QStringLiteral("河川版") : QStringLiteral("ダム湖版")));
    return true;
}

}  // namespace fendle::quandel

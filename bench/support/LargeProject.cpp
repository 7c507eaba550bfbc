/*
 * Fills a freshly built database set with one synthetic survey project, large enough to measure
 * the program against and the same for the same inputs. GenerateLargeProject checks the request,
 * builds the set, opens the input file with the master and catalog files attached as the schemas
 * master and mok, and hands the connection to a Generator. Generator::run writes the whole project
 * in one transaction, and its steps depend on their order: the species and seasons come first,
 * then the project row whose id the later rows carry, then plan, districts and the survey of the
 * chosen group. Each step notes the tables it wrote, and the last one stamps them from that list.
 * SQLite errors and unmet expectations travel as Failure exceptions up to GenerateLargeProject,
 * which rolls back and returns a text. The functions after the Generator list, for callers, which
 * kinds of project exist and which tables each one touches.
 */
#include "bench/support/LargeProject.h"

#include "foundation/DatabaseSet.h"
#include "foundation/RecordKeys.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <algorithm>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <variant>
#include <vector>

namespace fendle::bench {

namespace {

// --------------------------------------------------------------------------
// A thin layer over the SQLite C API: prepared statements with bound values.

using Arg = std::variant<std::monostate, int64_t, double, QString>;
// Holds the monostate alternative, which falls through to the last branch of Statement::bind and
// becomes an SQL NULL. It is not the same as I(0) or an empty text: a column given Null stays
// unset, as a form leaves a field nobody filled in.
const Arg Null{};

// The one exception type that GenerateLargeProject catches. Code that runs inside the generator
// has to report trouble as a Failure, because the rollback, the closing of the connection and the
// error text for the caller all hang on that handler.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Owns one prepared statement on a borrowed connection. The connection has to outlive the object,
// since sqlite3_close refuses to close while statements are still unfinalized. Here the statements
// are locals of the generator's methods or of the try block, so they are gone before the
// connection is closed, also when an exception unwinds the stack.
class Statement {
public:
    // Compiles the SQL at once, so a table or column name the schema lacks fails here, before a
    // single row of that table is written. When preparing fails SQLite leaves the handle null, so
    // nothing leaks although the destructor of a half-built object does not run.
    Statement(sqlite3* db, const QString& sql) : db_(db)
    {
        // The length handed to SQLite counts UTF-8 bytes, not characters. The Japanese table and
        // column names take three bytes per character, so the length of the QString would cut the
        // statement short.
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &stmt_, nullptr) != SQLITE_OK)
            throw Failure(std::string(sqlite3_errmsg(db)) + " in " + text.toStdString());
    }
    // Finalizing also releases a statement that stopped halfway through its rows or failed in a
    // step, so an exception thrown by run() or rows() needs no cleanup of its own.
    ~Statement() { sqlite3_finalize(stmt_); }
    // A copy would finalize the same handle a second time. With copying deleted there is no move
    // either, which is why the helper in baseMapWaterAreas() hands its statements out through
    // unique_ptr.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds the values in order and runs the statement once.
    void run(std::initializer_list<Arg> args) { run(std::vector<Arg>(args)); }
    // The form for statements that return no rows: the INSERTs and the ATTACH. The vector version
    // exists for rows whose number of values depends on the edition, which callers build up with
    // push_back before running them.
    void run(const std::vector<Arg>& args)
    {
        bind(args);
        // Anything but SQLITE_DONE counts as a failure, and that includes SQLITE_ROW, so a SELECT
        // has to go through rows() instead.
        if (sqlite3_step(stmt_) != SQLITE_DONE) throw Failure(sqlite3_errmsg(db_));
        // Puts the statement back to its start so that the next call can bind new values. The same
        // prepared INSERT is run thousands of times in the result loops, and compiling it once is
        // what keeps those loops cheap.
        sqlite3_reset(stmt_);
    }
    // Binds the values and returns the rows, each as texts (Null as an empty text).
    std::vector<std::vector<QString>> rows(std::initializer_list<Arg> args = {})
    {
        // Reads the complete result into memory before returning, so no cursor is open while the
        // caller goes on to write through other statements on the same connection. Numbers come
        // back as text too, hence the toLongLong() and toInt() calls at the callers.
        bind(std::vector<Arg>(args));
        std::vector<std::vector<QString>> out;
        int rc;
        // The last return code is kept beyond the loop, because a loop that ends may have reached
        // the end of the rows or hit an error, and only the code tells the two apart.
        while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
            std::vector<QString> row;
            for (int i = 0; i < sqlite3_column_count(stmt_); ++i) {
                // The pointer stays valid only until the next step or reset, so the text is copied
                // into a QString right away. A NULL column gives a null pointer, which becomes a
                // null QString; a stored empty text becomes an empty one that is not null. Both
                // answer true to isEmpty().
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
                row.push_back(t ? QString::fromUtf8(t) : QString());
            }
            out.push_back(std::move(row));
        }
        // An error partway through must not pass for a short result. Without this check a read
        // failure in the catalog would simply give a project with fewer species.
        if (rc != SQLITE_DONE) throw Failure(sqlite3_errmsg(db_));
        sqlite3_reset(stmt_);
        return out;
    }

private:
    // Binds by position: the first value goes to the first question mark, which InsertSql made
    // from the first column name. The order of the values at each call therefore has to follow the
    // order of the column list given when the statement was prepared.
    void bind(const std::vector<Arg>& args)
    {
        // sqlite3_reset keeps the old bindings. Clearing them means that a list shorter than the
        // columns leaves the remaining ones NULL, rather than repeating what the previous row had
        // there.
        sqlite3_clear_bindings(stmt_);
        int i = 0;
        for (const Arg& a : args) {
            // Raised before use because SQLite numbers its parameters from 1, not from 0.
            ++i;
            if (const auto* n = std::get_if<int64_t>(&a)) sqlite3_bind_int64(stmt_, i, *n);
            else if (const auto* d = std::get_if<double>(&a)) sqlite3_bind_double(stmt_, i, *d);
            else if (const auto* s = std::get_if<QString>(&a)) {
                // The bytes live only until the end of this branch, while SQLite reads them later
                // in sqlite3_step. SQLITE_TRANSIENT makes SQLite take its own copy during the
                // bind; a pointer declared static would dangle by the time of the step.
                const QByteArray u = s->toUtf8();
                sqlite3_bind_text(stmt_, i, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
            } else sqlite3_bind_null(stmt_, i);
        }
    }
    // Borrowed, and kept only to fetch the message text when a step fails.
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// These three short helpers fix the type a value is bound with, so a call list shows at a glance
// what goes into the column. A whole number meant as a distance or a measurement is passed through
// D() and is bound as a real, so D(20) and I(20) are different bindings.
Arg I(int64_t v) { return Arg(v); }
Arg D(double v) { return Arg(v); }
// A null QString turns into an SQL NULL, whereas an empty one that is not null stays an empty
// text. The method names of the master rely on this: readCatalog() stores a blank name as
// QString(), so it ends up as NULL in the method rows.
Arg T(const QString& v) { return v.isNull() ? Null : Arg(v); }

// The previous survey holds the first hundred species, each confirmed at its
// own distance along the first district's river.
constexpr size_t kPreviousSpecies = 100;
// Species rows of every vegetation cross-section round of the base map.
constexpr int kSectionSpecies = 20;
// Gives species 0 the distance 0.5, species 1 the distance 1.0 and species 99 the distance 50.0.
// Both literature(), which writes the previous finds, and important(), which lists them, call
// this, so a find has the same distance in both tables.
double previousDistance(size_t i) { return 0.5 * static_cast<double>(i + 1); }

// An INSERT of the named columns into a table.
QString InsertSql(const QString& table, const QStringList& columns)
{
    // Builds a text such as INSERT INTO "T" ("a", "b") VALUES (?, ?). The names are put in double
    // quotes so that a column called Check or pH, or one with Japanese letters, is taken as it
    // stands. The values are left to bind().
    QStringList quoted, marks;
    for (const QString& c : columns) {
        quoted << u'"' + c + u'"';
        marks << QStringLiteral("?");
    }
    // The form of arg() with several texts replaces the three places in one pass, so a percent
    // sign followed by a digit inside a name would not be taken for a further place.
    return QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)").arg(table, quoted.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

// --------------------------------------------------------------------------
// What the masters and catalog give

struct Species {
    // Written as the 種コード of each result row. Catalog species keep the catalog's code; species
    // made up by readCatalog() get codes from 90000001 upwards.
    int64_t code = 0;
    // Carried along only so that a made-up species can be filed under the same genus as the
    // catalog species it stands beside.
    int64_t genus = 0;
    QString name;
    bool unlisted = false;
    int life = 1;  // 魚類生活型コード in the river edition
    int amphibianClass = 0;  // 両爬哺分類コード: 1 amphibian, 2 reptile, 3 mammal (by the catalog's class)
};

// A row of the river master reduced to what the survey tables need: the index goes into their
// 河川コード columns, and the name into the base map tables, which hold the river as text.
struct RiverRow {
    int64_t index = 0;
    QString name;
};

// The labels belonging to one fish survey method, as opposed to the values measured with it.
// addMethod() in rounds() copies them next to the values into each method row, with a blank label
// going in as NULL.
struct MethodNames {
    QString spec[7];    // 規格1-6 (element 0 unused), Null when the master has none
    QString effort[3];  // 努力量1-2
};

// One survey district, built by districts() for every group, also for those whose district rows
// are written later by their own survey. The later steps take river, section and distances from
// here rather than working them out again, so the rows of different tables agree.
struct District {
    int32_t no = 0;
    // Set only in the dam edition and only for fish and benthic animals, the two groups with
    // separate lake tables. For the other groups a district in the lake half keeps false here
    // although its section is the lake area.
    bool lake = false;
    int64_t river = 0;
    // Two different kinds of value share this field: in the river edition the row id of a section
    // written by plan(), in the dam edition the code of an environment area read from the master.
    int64_t section = 0;  // 河川環境縦断区分
    double from = 0, to = 0;
    QString number;
};

// One sampling place of the fish or benthic survey, kept so that the result step can hang its rows
// on it. The rounds step fills in setting and methods before it appends the spot to spots_,
// because the vector receives a copy and later changes to the local would be lost.
struct Spot {
    int32_t district = 0, round = 0, spot = 0;
    bool lake = false;
    // The map link key stored with the spot, repeated in each result row found there so that the
    // two can be joined on it.
    QString key;
    // Row id of the setting row, to which the result rows refer as 調査設定ID. It is 0 until that row
    // has been inserted.
    int64_t setting = 0;
    std::vector<std::pair<int32_t, int64_t>> methods;  // code, 方法ID
};

// Writes one project through run(), which is meant to be called once for each object: the members
// collect species, sections, districts and counters and are not cleared afterwards. The connection
// is borrowed and must already have the schemas master and mok attached, since the queries name
// them.
class Generator {
public:
    Generator(sqlite3* db, const LargeProjectSpec& spec) : db_(db), spec_(spec) {}

    void run(LargeProject& out);

private:
    // For statements without values; run() uses it to open and close the transaction.
    void exec(const QString& sql)
    {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
            // The message is allocated by SQLite and has to be given back with sqlite3_free. It is
            // copied first, because the throw below leaves no later chance to free it.
            const std::string m = message ? message : "?";
            sqlite3_free(message);
            throw Failure(m);
        }
    }
    // Gives the row id of the latest INSERT on the connection, whichever table it went to. It
    // therefore has to be read straight after the parent row is written: with a staff or result
    // row inserted in between, the children would be linked to the id of that row.
    int64_t lastId() const { return sqlite3_last_insert_rowid(db_); }
    // Looks up a single value as text and treats a missing row as a failure, so a master without
    // an expected entry stops the generation. An aggregate such as Min() still returns one row
    // when nothing matches; its NULL arrives as an empty text, which toLongLong() turns into 0.
    QString one(const QString& sql, std::initializer_list<Arg> args = {})
    {
        Statement s(db_, sql);
        const auto r = s.rows(args);
        if (r.empty() || r.front().empty()) throw Failure("no row for " + sql.toStdString());
        return r.front().front();
    }
    QString stampTime()
    {
        // Starts at 2026-07-01 09:00:00 and moves on by one second with each call, so the third
        // call gives 09:00:02. The queue entries thus carry rising, distinct times in the order
        // they were written, and the same ones on each run.
        return QDateTime(QDate(2026, 7, 1), QTime(9, 0)).addSecs(tick_++).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

    void readCatalog();
    void project();
    void plan();
    void districts();
    void rounds();
    void results();
    void register_();
    void confirmations();
    void important();
    void literature();
    void animalRegister(const QString& table, const QString& prefix, const QString& form, const std::vector<size_t>& which);
    void birdColonies();
    void baseMapWaterAreas();
    std::vector<int> previousYears() const;  // start years of the previous surveys
    QString surveyWord() const;             // the survey's subject in titles (魚類, 鳥類, …)
    void stamps();

    sqlite3* db_;
    LargeProjectSpec spec_;
    bool dam() const { return spec_.dam; }
    bool benthic() const { return spec_.group == 2; }
    // Flora and the base map share group 3 and are told apart by the sub-item alone: 2 is the base
    // map, anything else flora. Testing group() == 3 by itself therefore covers both, which plan()
    // uses for the column name of the survey period.
    bool flora() const { return spec_.group == 3 && spec_.subItem != 2; }
    bool baseMap() const { return spec_.group == 3 && spec_.subItem == 2; }
    bool plankton() const { return spec_.group == 7; }
    bool birds() const { return spec_.group == 4; }
    bool amphibians() const { return spec_.group == 5; }
    bool insects() const { return spec_.group == 6; }
    int group() const { return spec_.group; }
    // The word of the group in its table names (T_<word>時期設定) and the catalog column of its species.
    QString periodsTable() const;
    QString catalogColumn() const;
    // The registry number of a table.
    Arg tableNo(const QString& table);
    // A staff role's code by its name.
    Arg role(const QString& name);
    // The two staff of a unit, the lead and the identifier, under the unit table's number.
    void unitStaff(Statement& staff, const Arg& tableNumber, int32_t district, int32_t round, const Arg& spot);
    // Counts from 1 April 2026, 45 days for each round plus up to six days by district: district 3
    // in round 1 is 48 days on, giving 2026/05/19. The steps rounds(), benthicRounds() and
    // floraRounds() spell out the same formula, so a change here has to be made there too.
    QString date(const District& x, int32_t round) const
    {
        return QDate(2026, 4, 1).addDays(round * 45 + x.no % 7).toString(QStringLiteral("yyyy/MM/dd"));
    }
    // Rounds count from 1 and the seasons repeat when there are more rounds than seasons: with
    // four seasons, round 5 takes the first one again. The remainder needs a list that is not
    // empty, which readCatalog() makes sure of.
    int season(int32_t round) const { return seasons_[static_cast<size_t>(round - 1) % seasons_.size()]; }
    // The next map link key of a prefix's sequence, as the forms draw them (edition letter, the table's letters, a number).
    QString nextKey(const QString& letters)
    {
        // Each full prefix has a counter of its own, which starts at 0 when the map first sees it.
        // The first field round of a river project gets RHR0001 and the first trap RHT0001. Tables
        // that draw on the same letters share one sequence, so their keys do not collide.
        const QString prefix = (dam() ? QStringLiteral("D") : QStringLiteral("R")) + letters;
        // The number is filled up with zeros to four digits but not cut, so number 12345 keeps all
        // five digits.
        return prefix + QStringLiteral("%1").arg(++keyNumbers_[prefix], 4, 10, QLatin1Char('0'));
    }
    void planktonSurvey();
    void birdSurvey();
    void amphibianSurvey();
    void insectSurvey();
    void baseMapSurvey();
    void benthicRounds();
    void benthicResults();
    void floraRounds();
    // Row id of the project's basic information row, written as 業務コード into its other tables. It is
    // 0 until project() has run, so no step that writes project rows can come before that one.
    int64_t project_ = 0;
    QString kanri_;
    // Catalog species in catalog order, followed by the made-up ones. It is settled by
    // readCatalog() and stays as it is afterwards; the survey steps use the position of a species
    // to decide which spot, method or layer its row falls to, so a different order would give a
    // different project.
    std::vector<Species> species_;
    int unlisted_ = 0;
    std::vector<RiverRow> rivers_;
    // Filled in the river edition only: the five sections of the main river in order of distance,
    // then the tributary's section. districts() finds a section by its position, so this order
    // matters.
    std::vector<int64_t> sections_;
    std::map<int32_t, MethodNames> methodNames_;
    std::vector<District> districts_;
    // Filled by the fish and benthic rounds alone. The result steps keep pointers to its elements
    // while they work, so nothing may be appended during that time.
    std::vector<Spot> spots_;
    std::vector<int> seasons_;
    // Counts the survey finds handed back to the caller: for most groups districts times rounds
    // times species, so 10 districts, 3 rounds and 400 species give 12000. The base map adds its
    // section rows. Registers, birds seen moving and previous surveys are not counted.
    long resultRows_ = 0;
    // The running number of the map link keys for fish, benthic animals and flora. The other
    // groups draw their keys through nextKey(), which counts for each prefix.
    int gisNumber_ = 0;
    int64_t tick_ = 0;
    // Only tables named here are considered by stamps(). A step that writes a table has to add it
    // exactly once: a missing name leaves the table without a stamp, and a name added twice would
    // be stamped twice.
    QStringList written_;  // tables with rows of the project, in writing order
    // The empty pointer marks that the role has not been looked up yet, which Null could not do,
    // as it is itself a possible value.
    std::unique_ptr<Arg> lead_, identifier_;  // the staff roles, looked up once
    std::map<QString, int> keyNumbers_;        // map link key prefix → last number drawn
};

// Used by position throughout: entry 0 is the lead, entry 1 the member who collects, entry 2 the
// identifier. The affiliations below are matched to the names by the same position.
const QStringList kStaff = {QStringLiteral("山田太郎"), QStringLiteral("佐藤花子"), QStringLiteral("鈴木一郎")};
const QStringList kAffiliation = {QStringLiteral("北海道環境調査"), QStringLiteral("北海道環境調査"), QStringLiteral("石狩水産研究会")};

// Collects what the later steps draw on: the species, the method names and the seasons. It also
// writes to the database, since species beyond those the catalog can supply are registered as
// unlisted ones here, before any result refers to them.
void Generator::readCatalog()
{
    // The catalog's fish species in catalog order: rows in use whose name is
    // no other taxon's name or synonym (the name check would leave such a
    // name unresolved, as a homonym a surveyor has to settle).
    Statement fish(db_, QStringLiteral("SELECT 種コード, 属コード, 種和名 FROM mok.\"種\" s WHERE %1 <> 0 AND 削除フラグ = 0 "
                                       "AND NOT EXISTS (SELECT 1 FROM mok.\"種\" o WHERE o.種和名 = s.種和名 AND o.種コード <> s.種コード) "
                                       "AND NOT EXISTS (SELECT 1 FROM mok.\"異名\" y WHERE y.異名和名 = s.種和名) ORDER BY 整列番号")
                                       .arg(catalogColumn()));
    // Life form and class get starting values here and are set properly further down; the made-up
    // species then copy them from the species they stand beside.
    for (const auto& r : fish.rows()) species_.push_back({r[0].toLongLong(), r[1].toLongLong(), r[2], false, 1});
    // Besides giving a clear message this protects the remainder k % catalog below, which would
    // divide by zero with an empty list.
    if (species_.empty()) throw Failure("the catalog lists no species of the group");
    // The class of an amphibian, reptile or mammal, as the surveyor chooses it:
    // from the catalog's class of the species.
    if (amphibians()) {
        // Climbs from the species through genus, subfamily, family, order and subclass to the
        // class. As these are inner joins, a species with a gap anywhere in that chain does not
        // appear in the result, and the lookup below then gives it 3.
        Statement classes(db_, QStringLiteral("SELECT s.種コード, k.綱和名 FROM mok.\"種\" s INNER JOIN mok.\"属\" g ON g.属コード = s.属コード "
                                              "INNER JOIN mok.\"亜科\" a ON a.亜科コード = g.亜科コード INNER JOIN mok.\"科\" f ON f.科コード = a.科コード "
                                              "INNER JOIN mok.\"目\" o ON o.目コード = f.目コード INNER JOIN mok.\"亜綱\" b ON b.亜綱コード = o.亜綱コード "
                                              "INNER JOIN mok.\"綱\" k ON k.綱コード = b.綱コード WHERE s.両爬哺 <> 0"));
        std::map<int64_t, int> byCode;
        // Only the names 両生綱 and 爬虫綱 are compared; any other class counts as 3.
        for (const auto& r : classes.rows())
            byCode[r[0].toLongLong()] = r[1] == QStringLiteral("両生綱") ? 1 : r[1] == QStringLiteral("爬虫綱") ? 2 : 3;
        // The count() test comes first because reading a missing key with operator[] would insert
        // it with the value 0, which is not one of the three classes.
        for (Species& sp : species_) sp.amphibianClass = byCode.count(sp.code) ? byCode[sp.code] : 3;
    }
    // The river edition's life form: every third species a migrant (the
    // catalog does not say; the forms take what the surveyor chooses).
    for (size_t i = 0; i < species_.size(); ++i) species_[i].life = i % 3 == 2 ? 2 : 1;

    // Topped up with species registered beside the catalog's: next to each
    // catalog species in turn, one place further each time round.
    const int catalog = static_cast<int>(species_.size());
    // The total number of species asked for, catalog and made-up ones together. If the catalog
    // holds 400 and 1000 are wanted, 600 are made up; if 300 are wanted, the first 300 of the
    // catalog are kept.
    const int wanted = std::max(spec_.species, 1);
    // Once the list has been cut, its length equals the wanted number and the loop below does not
    // run. That matters because catalog still holds the old length and would lead k % catalog past
    // the end of the shorter list.
    if (wanted < catalog) species_.resize(static_cast<size_t>(wanted));
    Statement add(db_, InsertSql(QStringLiteral("種_未掲載"),
                                 {QStringLiteral("種コード"), QStringLiteral("種和名"), QStringLiteral("種小名"), QStringLiteral("属コード"),
                                  QStringLiteral("追加位置種コード"), QStringLiteral("相対追加位置"), QStringLiteral("同定文献"), QStringLiteral("文献コード"),
                                  QStringLiteral("魚類"), QStringLiteral("底生"), QStringLiteral("植物"), QStringLiteral("鳥類"), QStringLiteral("両爬哺"),
                                  QStringLiteral("昆虫"), QStringLiteral("プランクトン"), QStringLiteral("追加日"), QStringLiteral("正規種コード"),
                                  QStringLiteral("学名"), QStringLiteral("生物種細分類コード")}));
    // The title and the code 1 written beside it in each row belong to the same entry of the
    // literature catalog. If the set has no entry 1, one() stops the generation.
    const QString document = one(QStringLiteral("SELECT 文献名 FROM \"T_同定文献カタログ\" WHERE 文献コード = 1"));
    // Raised before each use, so the first made-up species gets 90000001. After the loop it holds
    // the last code given out, which is what is recorded below.
    int64_t code = 90000000;
    // k counts the made-up species from 0. With 400 catalog species, k = 0 to 399 go beside each
    // of them in place 1, and k = 400 comes back to the first species in place 2.
    for (int k = 0; static_cast<int>(species_.size()) < wanted; ++k) {
        // A reference into the vector that grows at the end of this loop body. It is read only
        // before that push_back, since growing may move the elements and leave the reference
        // dangling.
        const Species& anchor = species_[static_cast<size_t>(k % catalog)];
        const int place = k / catalog + 1;
        // There are nine places beside each catalog species, so the list can reach ten times the
        // catalog's length: 400 catalog species allow 4000 in all, and the 4001st ends the
        // generation here.
        if (place > 9) throw Failure("more unlisted species than places beside the catalog's");
        Species s;
        s.code = ++code;
        s.genus = anchor.genus;
        // The place makes the name distinct when the same species serves a second time: its
        // neighbours end in 近似種1, 近似種2 and so on.
        s.name = QStringLiteral("%1近似種%2").arg(anchor.name).arg(place);
        s.unlisted = true;
        s.life = anchor.life;
        s.amphibianClass = anchor.amphibianClass;
        // marked for the group its catalog species belong to
        const QString column = catalogColumn();
        // Gives -1 for the one group column that equals this project's and 0 for the other six.
        // The queries test such flags with <> 0, so -1 counts as set.
        auto mark = [&](const char16_t* c) { return I(column == QString::fromUtf16(c) ? -1 : 0); };
        add.run({I(s.code), T(s.name), T(QStringLiteral("sp%1").arg(k + 1)), I(s.genus), I(anchor.code), I(place), T(document), I(1), mark(u"魚類"), mark(u"底生"),
                 mark(u"植物"), mark(u"鳥類"), mark(u"両爬哺"), mark(u"昆虫"), mark(u"プランクトン"), T(QStringLiteral("2026-04-01 00:00:00")), I(0),
                 T(QStringLiteral("Species sp. %1").arg(k + 1)), T(QStringLiteral("0"))});
        species_.push_back(s);
        ++unlisted_;
    }
    // Notes the highest code handed out for the unlisted species, for instance 90000003 after
    // three of them. Without any made-up species no row is written, because no code was issued.
    if (unlisted_ > 0)
        Statement(db_, InsertSql(QStringLiteral("T_発行済コード"), {QStringLiteral("テーブル名"), QStringLiteral("範囲"), QStringLiteral("最終コード")}))
            .run({T(QStringLiteral("種_未掲載")), I(0), I(code)});

    // Method names by code, as the method forms take them from the master.
    Statement names(db_, QStringLiteral("SELECT 魚類調査方法コード, 規格1, 規格2, 規格3, 規格4, 規格5, 規格6, 努力量1, 努力量2 FROM master.\"魚類調査方法規格努力量マスタ\""));
    // Column 0 holds the method code, 1 to 6 the specification names and 7 to 8 the effort names,
    // which is why the second loop reads at 6 + i.
    for (const auto& r : names.rows()) {
        MethodNames n;
        // A blank name is stored as a null QString whether the master holds NULL or an empty text,
        // so that T() later writes NULL in both cases.
        for (int i = 1; i <= 6; ++i) n.spec[i] = r[static_cast<size_t>(i)].isEmpty() ? QString() : r[static_cast<size_t>(i)];
        for (int i = 1; i <= 2; ++i) n.effort[i] = r[static_cast<size_t>(6 + i)].isEmpty() ? QString() : r[static_cast<size_t>(6 + i)];
        methodNames_[r[0].toInt()] = n;
    }
    // Seasons the periods take, in master order: the bird seasons for birds,
    // the others for every other group.
    Statement seasons(db_, QStringLiteral("SELECT 季節コード FROM master.\"季節マスタ\" WHERE %1 ORDER BY 季節コード")
                               .arg(birds() ? QStringLiteral("季節コード BETWEEN 11 AND 14") : QStringLiteral("季節コード < 9")));
    for (const auto& r : seasons.rows()) seasons_.push_back(r[0].toInt());
    // The season lookups take the round modulo the length of this list, so an empty one has to be
    // caught before any round is written.
    if (seasons_.empty()) throw Failure("the season master is empty");
}

// The conditions exclude each other, and fish is what remains when none of them holds. The word
// goes into the project title and into the titles of the previous surveys, so both speak of the
// same subject.
QString Generator::surveyWord() const
{
    return benthic()      ? QStringLiteral("底生動物")
           : flora()      ? QStringLiteral("植物相")
           : baseMap()    ? QStringLiteral("環境基図作成")
           : plankton()   ? QStringLiteral("動植物プランクトン")
           : birds()      ? QStringLiteral("鳥類")
           : amphibians() ? QStringLiteral("両爬哺")
           : insects()    ? QStringLiteral("昆虫")
                          : QStringLiteral("魚類");
}

// A year as the survey titles give it: 平成 up to 2018, 令和 from 2019.
QString EraYear(int year)
{
    // 2016 becomes 平成28, 2018 平成30, 2019 令和1 and 2021 令和3. The years passed in come from
    // previousYears() and lie between 2006 and 2021, so no earlier era is needed.
    return year >= 2019 ? QStringLiteral("令和%1").arg(year - 2018) : QStringLiteral("平成%1").arg(year - 1988);
}

// Writes the single basic information row of the project, in the table of its edition, and keeps
// its row id. It also settles the rivers, whose order the later steps rely on.
void Generator::project()
{
    // The rivers: 石狩川 and 空知川 (river edition), or the dam's river.
    if (!dam()) {
        // The order is fixed: entry 0 is the main river and entry 1 the tributary, and plan() and
        // districts() address them by these positions. A river missing from the master makes one()
        // throw.
        for (const QString& name : {QStringLiteral("石狩川"), QStringLiteral("空知川")})
            rivers_.push_back({one(QStringLiteral("SELECT 河川Index FROM master.\"河川マスタ\" WHERE 河川名 = ? AND 地整都道府県コード = 81"), {T(name)}).toLongLong(), name});
    } else {
        rivers_.push_back({one(QStringLiteral("SELECT 河川Index FROM master.\"河川マスタ\" WHERE 河川名 = ? AND 地整都道府県コード = 81"),
                               {T(QStringLiteral("豊平川"))})
                               .toLongLong(),
                           QStringLiteral("豊平川")});
    }
    // A set moment and not the current time, so the management number does not change with the
    // hour at which the project is generated.
    const QString timeId = TimeIdAt(QDateTime(QDate(2026, 4, 1), QTime(9, 0)));
    const QString name = (dam() ? QStringLiteral("豊平峡ダム%1調査（大規模）") : QStringLiteral("石狩川%1調査（大規模）")).arg(surveyWord());
    // The nineteen columns both editions share. The dam edition appends nine of its own to a copy,
    // so its value list has to begin with the same nineteen in the same order.
    const QStringList common = {QStringLiteral("調査管理番号"), QStringLiteral("業務名"), QStringLiteral("地整コード"), QStringLiteral("事務所コード"),
                                QStringLiteral("水系コード"), QStringLiteral("河川コード"), QStringLiteral("調査年度"), QStringLiteral("調査開始年度"),
                                QStringLiteral("調査終了年度"), QStringLiteral("分野コード"), QStringLiteral("入力業者名"), QStringLiteral("入力者所属"),
                                QStringLiteral("入力者氏名"), QStringLiteral("住所"), QStringLiteral("電話番号"), QStringLiteral("FAX"),
                                QStringLiteral("メールアドレス"), QStringLiteral("システム使用種別コード"), QStringLiteral("種別コード")};
    if (!dam()) {
        // The number is put together from the edition letter and year, two office codes, the group
        // and the time id. The dam branch follows the same pattern with D in front and another
        // second code.
        kanri_ = QStringLiteral("R2026_81_8101_%1_").arg(group()) + timeId;
        Statement(db_, InsertSql(QStringLiteral("T_調査基本情報"), common))
            .run({T(kanri_), T(name), I(81), I(8101), I(1), I(rivers_[0].index), I(2026), I(2026), I(2026), I(group()), T(QStringLiteral("北海道環境調査株式会社")),
                  T(QStringLiteral("調査部")), T(QStringLiteral("山田太郎")), T(QStringLiteral("札幌市中央区北1条西1丁目")), T(QStringLiteral("011-000-0000")),
                  T(QStringLiteral("011-000-0001")), T(QStringLiteral("survey@example.jp")), I(99), I(spec_.subItem)});
        written_ << QStringLiteral("T_調査基本情報");
    } else {
        kanri_ = QStringLiteral("D2026_81_0001_%1_").arg(group()) + timeId;
        QStringList cols = common;
        cols << QStringLiteral("所在地コード") << QStringLiteral("所在地名") << QStringLiteral("水系名") << QStringLiteral("河川名") << QStringLiteral("管轄名")
             << QStringLiteral("管轄コード") << QStringLiteral("ダム名") << QStringLiteral("ダムコード") << QStringLiteral("ダム湖名");
        Statement(db_, InsertSql(QStringLiteral("T_調査基本情報_ダム湖"), cols))
            .run({T(kanri_), T(name), I(81), I(8101), I(1), I(rivers_[0].index), I(2026), I(2026), I(2026), I(group()), T(QStringLiteral("北海道環境調査株式会社")),
                  T(QStringLiteral("調査部")), T(QStringLiteral("山田太郎")), T(QStringLiteral("札幌市中央区北1条西1丁目")), T(QStringLiteral("011-000-0000")),
                  T(QStringLiteral("011-000-0001")), T(QStringLiteral("survey@example.jp")), I(99), I(spec_.subItem), I(0), T(QStringLiteral("北海道")),
                  T(QStringLiteral("石狩川")), T(rivers_[0].name), T(QStringLiteral("直轄")), I(1), T(QStringLiteral("豊平峡ダム")), T(QStringLiteral("0001")),
                  T(QStringLiteral("定山湖"))});
        written_ << QStringLiteral("T_調査基本情報_ダム湖");
    }
    // On both branches the basic information row was the last INSERT, so its id is still the
    // connection's latest. A further insert placed above this line would tie the whole project to
    // the wrong number.
    project_ = lastId();
}

// Writes what is settled before the fieldwork: the rivers, in the river edition their sections,
// the staff, for fish the gear, and the survey periods. It needs project_, rivers_ and seasons_,
// and it fills sections_ for districts().
void Generator::plan()
{
    // Target rivers.
    if (!dam()) {
        Statement s(db_, InsertSql(QStringLiteral("T_調査対象河川流域"),
                                   {QStringLiteral("業務コード"), QStringLiteral("分野コード"), QStringLiteral("整列番号"), QStringLiteral("河川コード"),
                                    QStringLiteral("流域面積"), QStringLiteral("流路延長"), QStringLiteral("調査対象河川区間1"), QStringLiteral("調査対象河川区間2"),
                                    QStringLiteral("河川区分コード")}));
        s.run({I(project_), I(group()), I(1), I(rivers_[0].index), I(14330), D(268), D(0), D(100), I(1)});
        s.run({I(project_), I(group()), I(2), I(rivers_[1].index), I(2618), D(195), D(0), D(20), I(1)});
        // Sections: five of 20 km on the main river, one on the tributary.
        Statement k(db_, InsertSql(QStringLiteral("T_区間設定"), {QStringLiteral("業務コード"), QStringLiteral("河川コード"), QStringLiteral("整列番号"),
                                                                 QStringLiteral("距離1"), QStringLiteral("距離2"), QStringLiteral("環境区分")}));
        // Section i covers the distances 20 i to 20 i + 20: section 0 runs from 0 to 20, section 4
        // from 80 to 100. districts() relies on this width when it divides a distance by 20 to
        // find the section.
        for (int i = 0; i < 5; ++i) {
            k.run({I(project_), I(rivers_[0].index), I(i + 1), D(i * 20.0), D(i * 20.0 + 20), T(QStringLiteral("区間%1").arg(i + 1))});
            // The id has to be taken inside the loop, as each further insert replaces the
            // connection's latest id.
            sections_.push_back(lastId());
        }
        // The tributary's section comes last, and districts() reaches it as the back of the list.
        // A section of the main river added after it would be taken for the tributary's.
        k.run({I(project_), I(rivers_[1].index), I(6), D(0), D(20), T(QStringLiteral("空知川区間"))});
        sections_.push_back(lastId());
        written_ << QStringLiteral("T_調査対象河川流域") << QStringLiteral("T_区間設定");
    } else {
        // The dam edition writes no sections. Its districts carry environment area codes from the
        // master instead, so sections_ stays empty and must not be read there.
        Statement(db_, InsertSql(QStringLiteral("T_調査対象河川流域"), {QStringLiteral("業務コード"), QStringLiteral("分野コード"), QStringLiteral("整列番号"),
                                                                      QStringLiteral("河川コード"), QStringLiteral("河川区分コード")}))
            .run({I(project_), I(group()), I(1), I(rivers_[0].index), I(1)});
        written_ << QStringLiteral("T_調査対象河川流域");
    }
    Statement staff(db_, InsertSql(QStringLiteral("T_調査担当者"), {QStringLiteral("業務コード"), QStringLiteral("整列番号"), QStringLiteral("氏名"), QStringLiteral("所属")}));
    for (int i = 0; i < kStaff.size(); ++i) staff.run({I(project_), I(i + 1), T(kStaff[i]), T(kAffiliation[i])});
    // Only the fish survey has this gear table; the plankton, bird, amphibian and insect surveys
    // write their equipment lists themselves.
    if (group() == 1) {
    Statement gear(db_, InsertSql(QStringLiteral("T_魚類方法"), {QStringLiteral("業務コード"), QStringLiteral("魚類調査方法コード"), QStringLiteral("規格"),
                                                                QStringLiteral("特記事項"), QStringLiteral("地区番号"), QStringLiteral("調査回"), QStringLiteral("整列番号")}));
    gear.run({I(project_), I(0), T(QStringLiteral("目合い12mm")), Null, T(QStringLiteral("全地区")), T(QStringLiteral("全回")), I(1)});
    gear.run({I(project_), I(2), T(QStringLiteral("D型網 40cm")), T(QStringLiteral("水際部を中心に")), T(QStringLiteral("全地区")), Null, I(2)});
    written_ << QStringLiteral("T_魚類方法");
    }
    // Survey periods: every round a period (the lake districts their own in the dam edition).
    const QString periods = periodsTable();
    // Fish and benthic animals keep a second table of periods for the lake, with the suffix _ダム湖.
    // The loop below then writes the same rounds into both; the other groups have the one table.
    const bool lakePeriods = dam() && (group() == 1 || group() == 2);
    for (const QString& table : lakePeriods ? QStringList{periods, periods + QStringLiteral("_ダム湖")} : QStringList{periods}) {
        // The column for the time of the survey has another name in the table of group 3, flora
        // and base map alike. With the wrong name the statement would already fail when it is
        // prepared.
        Statement p(db_, InsertSql(table, {QStringLiteral("業務コード"), QStringLiteral("調査回"), QStringLiteral("季節コード"),
                                           group() == 3 ? QStringLiteral("調査時期") : QStringLiteral("時期"), QStringLiteral("選定根拠")}));
        // One period for each round, with the same season the rounds themselves take later, so a
        // plan and its rounds do not disagree.
        for (int r = 1; r <= spec_.rounds; ++r)
            p.run({I(project_), I(r), I(seasons_[static_cast<size_t>(r - 1) % seasons_.size()]), T(QStringLiteral("2026年第%1期").arg(r)),
                   T(QStringLiteral("平水時"))});
        written_ << table;
    }
    written_ << QStringLiteral("T_調査担当者");
}

// Works out river, section and distances of each district and keeps them in districts_ for all
// groups. Rows are written here for fish, benthic animals and flora only; the others have district
// tables of their own shape, which their survey steps fill from the same list.
void Generator::districts()
{
    const QString districtTable = benthic() ? QStringLiteral("T_底生調査地区") : flora() ? QStringLiteral("T_植物相調査地区") : QStringLiteral("T_魚類調査地区");
    Statement floraDistrict(db_, InsertSql(QStringLiteral("T_植物相調査地区"),
                                           {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("河川環境縦断区分"), QStringLiteral("河川コード"),
                                            QStringLiteral("地区番号"), QStringLiteral("地区名"), QStringLiteral("総合調査地区"), QStringLiteral("距離1"),
                                            QStringLiteral("距離2"), QStringLiteral("左右岸コード"), QStringLiteral("河床勾配"), QStringLiteral("選定根拠"),
                                            QStringLiteral("特徴")}));
    // (the flora districts have columns of their own; this statement then stays unused)
    Statement s(db_, InsertSql(flora() ? QStringLiteral("T_魚類調査地区") : districtTable,
                               {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("河川環境縦断区分"), QStringLiteral("河川コード"),
                                QStringLiteral("地区番号"), QStringLiteral("地区名"), QStringLiteral("総合調査地区"), QStringLiteral("距離1"), QStringLiteral("距離2"),
                                QStringLiteral("河床勾配"), QStringLiteral("セグメント区分コード"), QStringLiteral("感潮の有無"), QStringLiteral("汽水域の有無"),
                                QStringLiteral("河川形態コード"), QStringLiteral("選定根拠"), QStringLiteral("特徴"), QStringLiteral("Flag")}));
    // Dam areas: the first area of each kind the district form offers (river areas, lake areas).
    const int64_t riverArea =
        dam() ? one(QStringLiteral("SELECT Min(環境エリア区分コード) FROM master.\"ダム湖環境エリア区分マスタ\" WHERE 河川 <> 0")).toLongLong() : 0;
    // The lowest code of the areas marked for the lake. In the river edition the query is skipped
    // and the value stays 0, and it is not used there.
    const int64_t lakeArea =
        dam() ? one(QStringLiteral("SELECT Min(環境エリア区分コード) FROM master.\"ダム湖環境エリア区分マスタ\" WHERE ダム湖 <> 0")).toLongLong() : 0;
    for (int32_t d = 1; d <= spec_.districts; ++d) {
        District x;
        x.no = d;
        x.number = QStringLiteral("St.%1").arg(d);
        // The dam edition's second half lies in the lake area; the fish and
        // benthic surveys take its districts as lake districts.
        const bool lakeHalf = dam() && !flora() && d > spec_.districts / 2;
        // Being in the lake half decides the section, but only these two groups also switch to the
        // lake tables. With five districts in the dam edition the half is 2, so districts 3, 4 and
        // 5 lie in the lake.
        x.lake = lakeHalf && (group() == 1 || group() == 2);
        if (!dam()) {
            // Districts 5, 10, 15 and so on go to the tributary, so a project of fewer than five
            // districts lies wholly on the main river.
            const bool main = d % 5 != 0;  // every fifth district on the tributary
            x.river = main ? rivers_[0].index : rivers_[1].index;
            // On the main river the districts step by 2: district 1 starts at 0, district 7 at 12,
            // district 50 would be on the tributary and district 51 starts at 0 again. On the
            // tributary d / 5 counts the districts there, so district 5 starts at 2 and district
            // 50 at 0.
            x.from = main ? ((d - 1) % 50) * 2.0 : (d / 5 % 10) * 2.0;
            // The largest start on the main river is 96 or 98 and on the tributary 18, so a length
            // of 1.5 keeps each district within the river stretch that plan() laid out, and short
            // of the next start 2 further on.
            x.to = x.from + 1.5;
            // The start divided by 20 and cut to a whole number is the position of the section: a
            // district from 22 gives 1.1 and so the second section, which runs from 20 to 40. The
            // start stays below 100, so the position does not go beyond the fifth section.
            x.section = main ? sections_[static_cast<size_t>(x.from / 20)] : sections_.back();
        } else {
            x.river = rivers_[0].index;
            x.section = lakeHalf ? lakeArea : riverArea;
            // River districts in the dam edition move up by 0.1 each and are 0.5 long, so district
            // 3 runs from 1.3 to 1.8. Lake districts have no distance along a river and hold 0.
            x.from = lakeHalf ? 0 : 1.0 + d * 0.1;
            x.to = lakeHalf ? 0 : x.from + 0.5;
        }
        // Groups above 3 and the base map write no row at this point, but the district still has
        // to be added to the list below, as their surveys start from it.
        if (group() > 3 || baseMap()) {
            // written by the group's own survey
        } else if (flora())
            // (the dam edition's form hides the gradient: not measured, Null)
            floraDistrict.run({I(project_), I(d), I(x.section), I(x.river), T(x.number), T(QStringLiteral("地区%1").arg(d)), I(0), D(x.from), D(x.to),
                               I(d % 2 + 1), dam() ? Null : I(0), T(QStringLiteral("前回調査からの継続地区")), T(QStringLiteral("河畔林と草地が続く"))});
        else
        // (the gradient left empty, as the sample's districts leave it: Null)
        s.run({I(project_), I(d), I(x.section), I(x.river), T(x.number), T(QStringLiteral("地区%1").arg(d)), I(0), D(x.from), D(x.to), Null,
               I(x.lake ? -1 : 2), I(0), I(-1), I(x.lake ? -1 : 1), T(QStringLiteral("前回調査からの継続地区")),
               T(x.lake ? QStringLiteral("水深が大きく湖底は泥") : QStringLiteral("瀬と淵が連続する")), I(x.lake ? 1 : 0)});
        // Done for each district whatever the branch above did. Later steps take the front of this
        // list and divide by its length, and the check in GenerateLargeProject that there is at
        // least one district keeps it from being empty.
        districts_.push_back(x);
    }
    if (group() <= 3 && !baseMap()) written_ << districtTable;
}

// Writes the fish fieldwork: rounds, spots, staff, settings and methods, and keeps each spot with
// the ids its results need. Lake districts get one spot for each round in the lake tables, the
// others two spots in the ordinary ones. results() can run only after this.
void Generator::rounds()
{
    // All units share one staff table, where the table number says what kind of unit a row belongs
    // to. River staff belong to a spot and lake staff to a round, so the two are filed under
    // different numbers.
    const QString spotTableNo = one(QStringLiteral("SELECT テーブル番号 FROM master.\"テーブル名称マスタ\" WHERE テーブル名称 = 'T_魚類調査箇所'"));
    const QString lakeTableNo = one(QStringLiteral("SELECT テーブル番号 FROM master.\"テーブル名称マスタ\" WHERE テーブル名称 = 'T_魚類調査回_ダム湖'"));
    // The staff roles by name: the lead, a member and the identifier.
    auto role = [&](const QString& name) { return I(one(QStringLiteral("SELECT 区分コード FROM master.\"調査者区分マスタ\" WHERE 区分名 = ?"), {T(name)}).toLongLong()); };
    const Arg lead = role(QStringLiteral("調査責任者")), member = role(QStringLiteral("調査担当者")), identifier = role(QStringLiteral("同定者"));
    Statement round(db_, InsertSql(QStringLiteral("T_魚類調査回"), {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("季節コード")}));
    Statement lakeRound(db_, InsertSql(QStringLiteral("T_魚類調査回_ダム湖"),
                                       {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("季節コード"),
                                        QStringLiteral("調査年月日1"), QStringLiteral("調査年月日2"), QStringLiteral("調査時刻1"), QStringLiteral("調査時刻2"),
                                        QStringLiteral("気温"), QStringLiteral("天候コード"), QStringLiteral("風の状況コード"), QStringLiteral("特記事項"),
                                        QStringLiteral("水深"), QStringLiteral("透明度"), QStringLiteral("pH"), QStringLiteral("河床材料コード")}));
    Statement spot(db_, InsertSql(QStringLiteral("T_魚類調査箇所"),
                                  {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("箇所番号"),
                                   QStringLiteral("GISリンクキー"), QStringLiteral("河床材料コード"), QStringLiteral("水深"), QStringLiteral("水域環境区分コード"),
                                   QStringLiteral("水域環境区分その他"), QStringLiteral("礫の状態コード"), QStringLiteral("礫の状態その他"), QStringLiteral("水温"),
                                   QStringLiteral("流速1"), QStringLiteral("調査年月日1"), QStringLiteral("調査時刻1"), QStringLiteral("調査時刻2"),
                                   QStringLiteral("天候コード"), QStringLiteral("特記事項"), QStringLiteral("水際の状況101"), QStringLiteral("水際の状況105"),
                                   QStringLiteral("気温"), QStringLiteral("風の状況コード")}));
    Statement lakeSpot(db_, InsertSql(QStringLiteral("T_魚類調査箇所_ダム湖"), {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"),
                                                                              QStringLiteral("箇所番号"), QStringLiteral("GISリンクキー")}));
    Statement profile(db_, InsertSql(QStringLiteral("T_魚類調査回状況"), {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"),
                                                                        QStringLiteral("水温"), QStringLiteral("水深"), QStringLiteral("整列番号")}));
    Statement staff(db_, InsertSql(QStringLiteral("T_調査担当者一覧"), {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"),
                                                                       QStringLiteral("箇所番号"), QStringLiteral("テーブル番号"), QStringLiteral("区分"),
                                                                       QStringLiteral("氏名"), QStringLiteral("所属"), QStringLiteral("整列番号")}));
    Statement setting(db_, InsertSql(QStringLiteral("T_魚類調査設定"), {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("箇所番号")}));
    const QStringList methodCols = {QStringLiteral("調査設定ID"), QStringLiteral("魚類調査方法コード"), QStringLiteral("捕獲方法"), QStringLiteral("整列番号"),
                                    QStringLiteral("規格1"),      QStringLiteral("規格2"),            QStringLiteral("規格3"),    QStringLiteral("規格4"),
                                    QStringLiteral("規格5"),      QStringLiteral("規格6"),            QStringLiteral("規格_数1"), QStringLiteral("規格_数2"),
                                    QStringLiteral("努力量1"),    QStringLiteral("努力量2"),          QStringLiteral("努力量_数1")};
    // The river and the lake table take the same columns, so addMethod() can write to either one
    // through the statement it is given.
    Statement method(db_, InsertSql(QStringLiteral("T_魚類調査方法"), methodCols));
    Statement lakeMethod(db_, InsertSql(QStringLiteral("T_魚類調査方法_ダム湖"), methodCols));

    // A method row as the method form writes it: the names of its code from
    // the master, the values typed (none for 99).
    auto addMethod = [&](Statement& st, Spot& s, int32_t code, int order, const QString& gear, const QString& v1, const QString& v2, double effort) {
        // A code the master does not list gets an entry with blank names from operator[], and its
        // labels are then written as NULL; it is no error.
        const MethodNames& n = methodNames_[code];
        // Code 99 stands for a method described in free text. It keeps its text in 捕獲方法 but has no
        // values and no effort, which go in as NULL.
        const bool values = code != 99;
        st.run({I(s.setting), I(code), T(gear), I(order), T(n.spec[1]), T(n.spec[2]), T(n.spec[3]), T(n.spec[4]), T(n.spec[5]), T(n.spec[6]),
                values ? T(v1) : Null, values ? T(v2) : Null, T(n.effort[1]), T(n.effort[2]), values ? D(effort) : Null});
        // The method row's own id is stored with its code, since the results refer to it as 方法ID.
        // The row was inserted just above, so it is still the latest.
        s.methods.emplace_back(code, lastId());
    };
    // One sequence for the whole project, across lake and river spots alike, so no two spots share
    // a key. The first is RGN0001, or DGN0001 in the dam edition.
    auto key = [&] { return (dam() ? QStringLiteral("DGN") : QStringLiteral("RGN")) + QStringLiteral("%1").arg(++gisNumber_, 4, 10, QLatin1Char('0')); };

    // A method of code 99 is added only at the first river spot and the first lake spot of the
    // project. That brings its special form into the data without giving it to every spot.
    bool firstRiver = true, firstLake = true;
    for (const District& x : districts_) {
        for (int32_t r = 1; r <= spec_.rounds; ++r) {
            const int season = seasons_[static_cast<size_t>(r - 1) % seasons_.size()];
            const QString date = QDate(2026, 4, 1).addDays(r * 45 + x.no % 7).toString(QStringLiteral("yyyy/MM/dd"));
            if (x.lake) {
                lakeRound.run({I(project_), I(x.no), I(r), I(season), T(date), T(date), T(QStringLiteral("09:30")), T(QStringLiteral("15:00")), D(20.0 + r),
                               I(2), I(2), T(QStringLiteral("刺網は夕方設置、翌朝回収")), D(30.0 + x.no % 10), D(3.5), D(7.2), I(1)});
                // The setting id is still 0 and the method list empty here; both are filled in
                // below, before the spot is added to the list.
                Spot s{x.no, r, 1, true, key(), 0, {}};
                lakeSpot.run({I(project_), I(x.no), I(r), I(1), T(s.key)});
                // Three measurements going down: 21.5 degrees at 0.5, 15.5 at 5 and 9.5 at 10,
                // numbered 1 to 3.
                for (int i = 0; i < 3; ++i) profile.run({I(project_), I(x.no), I(r), D(21.5 - i * 6), D(i == 0 ? 0.5 : i * 5.0), I(i + 1)});
                // The spot column stays NULL since these staff belong to the lake round as a
                // whole; for river spots below it carries the spot number.
                staff.run({I(project_), I(x.no), I(r), Null, I(lakeTableNo.toLongLong()), lead, T(kStaff[0]), T(kAffiliation[0]), I(1)});
                staff.run({I(project_), I(x.no), I(r), Null, I(lakeTableNo.toLongLong()), identifier, T(kStaff[2]), T(kAffiliation[2]), I(2)});
                setting.run({I(project_), I(x.no), I(r), I(1)});
                // Must stand before the calls of addMethod(), which write s.setting into the
                // method rows as their parent.
                s.setting = lastId();
                addMethod(lakeMethod, s, 6, 1, QStringLiteral("三枚網 30m"), QStringLiteral("30"), QStringLiteral("1.5"), 12);
                if (firstLake) addMethod(lakeMethod, s, 99, 2, QStringLiteral("トラップ（カゴ）"), {}, {}, 0);
                firstLake = false;
                spots_.push_back(s);
                // A lake district ends here. The rows below belong to the river tables, and
                // running on would give the same round a second, river-type existence.
                continue;
            }
            round.run({I(project_), I(x.no), I(r), I(season)});
            // The two spots of a round differ on purpose in bed material, depth and habitat, so
            // that the rows are not all alike.
            for (int32_t sp = 1; sp <= 2; ++sp) {
                Spot s{x.no, r, sp, false, key(), 0, {}};
                const bool other = sp == 2 && x.no % 2 == 1;  // a "その他" habitat with its own text now and then
                spot.run({I(project_), I(x.no), I(r), I(sp), T(s.key), I(sp == 1 ? 5 : 2), D(sp == 1 ? 35 : 20), I(sp == 1 ? 1000 : other ? 4040 : 2010),
                          other ? T(QStringLiteral("水路")) : Null, I(sp == 1 ? 1 : 99), sp == 1 ? Null : T(QStringLiteral("砂泥混じり")), D(12.5), D(40),
                          T(date), T(QStringLiteral("10:00")), T(QStringLiteral("12:00")), I(2), T(QStringLiteral("濁りなし")), T(QStringLiteral("60")),
                          T(QStringLiteral("40")), dam() ? D(18.5) : Null, I(dam() ? 1 : -1)});  // the river edition takes no air temperature
                staff.run({I(project_), I(x.no), I(r), I(sp), I(spotTableNo.toLongLong()), lead, T(kStaff[0]), T(kAffiliation[0]), I(1)});
                staff.run({I(project_), I(x.no), I(r), I(sp), I(spotTableNo.toLongLong()), member, T(kStaff[1]), T(kAffiliation[1]), I(2)});
                setting.run({I(project_), I(x.no), I(r), I(sp)});
                // Read before the methods are added, as each method row changes the connection's
                // latest id.
                s.setting = lastId();
                addMethod(method, s, 0, 1, QStringLiteral("径4m"), QStringLiteral("12"), QStringLiteral("4.5"), 10);
                addMethod(method, s, 2, 2, QStringLiteral("D型網"), QStringLiteral("40"), QStringLiteral("2"), 30);
                if (firstRiver) addMethod(method, s, 99, 3, QStringLiteral("セルびん（さなぎ粉）"), {}, {}, 0);
                firstRiver = false;
                spots_.push_back(s);
            }
        }
    }
    written_ << QStringLiteral("T_魚類調査回") << QStringLiteral("T_魚類調査箇所") << QStringLiteral("T_調査担当者一覧") << QStringLiteral("T_魚類調査設定")
             << QStringLiteral("T_魚類調査方法");
    if (dam())
        written_ << QStringLiteral("T_魚類調査回_ダム湖") << QStringLiteral("T_魚類調査箇所_ダム湖") << QStringLiteral("T_魚類調査回状況")
                 << QStringLiteral("T_魚類調査方法_ダム湖");
}

// Spreads the species of each district and round over its spots and methods in turn. It reads
// spots_ only, so it does not matter which table a spot came from, except that lake finds go to
// the lake table.
void Generator::results()
{
    const QStringList cols = {QStringLiteral("調査設定ID"), QStringLiteral("方法ID"), QStringLiteral("種名"), QStringLiteral("魚類生活型コード"),
                              QStringLiteral("個体数"), QStringLiteral("最大長"), QStringLiteral("最小長"), QStringLiteral("写真"), QStringLiteral("標本"),
                              QStringLiteral("目視観察"), QStringLiteral("入力順2"), QStringLiteral("目録階層コード"), QStringLiteral("種コード"),
                              QStringLiteral("GISリンクキー"), QStringLiteral("入力順3")};
    Statement river(db_, InsertSql(QStringLiteral("T_魚類調査結果"), cols));
    Statement lake(db_, InsertSql(QStringLiteral("T_魚類調査結果_ダム湖"), cols));
    // Every species once in each district and round: shared out over the
    // unit's spots and methods; each method's rows numbered 1, 2, 3 … as the grid.
    std::map<std::pair<int32_t, int32_t>, std::vector<const Spot*>> units;
    // Pointers are enough here, since spots_ is not changed while they are in use. The map also
    // orders the units by district and then by round, which sets the order the rows are written
    // in.
    for (const Spot& s : spots_) units[{s.district, s.round}].push_back(&s);
    for (const auto& [unit, spots] : units) {
        // Flattens spots and methods into one list of places. A usual river round has two spots
        // with two methods each, so four places; the first one of the project has a fifth for the
        // method of code 99.
        std::vector<std::pair<const Spot*, size_t>> places;  // spot, method index
        for (const Spot* s : spots)
            for (size_t m = 0; m < s->methods.size(); ++m) places.emplace_back(s, m);
        std::map<int64_t, int> order;  // 方法ID → rows so far
        // With four places, species 0, 4, 8 … fall to the first place and 1, 5, 9 … to the second.
        // Each species therefore appears once in the unit, and the rows of the methods differ in
        // number by one at most.
        for (size_t i = 0; i < species_.size(); ++i) {
            const auto& [spot, m] = places[i % places.size()];
            const Species& sp = species_[i];
            const int64_t methodId = spot->methods[m].second;
            // Counts within the method and not within the spot, as each method has a grid of its
            // own. The first row of each method, n = 1, is also the one marked as having a
            // photograph and a specimen.
            const int n = ++order[methodId];
            // Lengths run from 5.0 to 34.9: species 10 in district 3 gives 70 + 3 = 73, so 12.3.
            // The smallest length is written as 60 percent of it, about 7.4, and so stays below
            // the largest.
            const double length = 5.0 + static_cast<double>((i * 7 + static_cast<size_t>(unit.first)) % 300) / 10.0;
            (spot->lake ? lake : river)
                .run({I(spot->setting), I(methodId), T(sp.name), dam() ? Null : I(sp.life), I(1 + static_cast<int64_t>((i * 13 + static_cast<size_t>(unit.second)) % 40)),
                      D(length), D(length * 0.6), I(n == 1 ? -1 : 0), I(n == 1 ? -1 : 0), I(0), I(n), I(0), I(sp.code), T(spot->key), I(0)});
            ++resultRows_;
        }
    }
    written_ << QStringLiteral("T_魚類調査結果");
    if (dam()) written_ << QStringLiteral("T_魚類調査結果_ダム湖");
}

// The benthic counterpart of rounds(). Its spots have no methods, so the setting id alone connects
// a spot with the results that benthicResults() writes.
void Generator::benthicRounds()
{
    // Every round: one qualitative spot (its water environment) and two
    // quadrats in the river-type districts, one fixed point in the lake
    // districts with a temperature profile; a setting per spot, the staff
    // of each round.
    auto tableNo = [&](const QString& t) {
        return I(one(QStringLiteral("SELECT テーブル番号 FROM master.\"テーブル名称マスタ\" WHERE テーブル名称 = ?"), {T(t)}).toLongLong());
    };
    const Arg roundNo = tableNo(QStringLiteral("T_底生調査回")), lakeNo = tableNo(QStringLiteral("T_底生調査回_ダム湖"));
    auto role = [&](const QString& name) { return I(one(QStringLiteral("SELECT 区分コード FROM master.\"調査者区分マスタ\" WHERE 区分名 = ?"), {T(name)}).toLongLong()); };
    const Arg lead = role(QStringLiteral("調査責任者")), identifier = role(QStringLiteral("同定者"));
    const QStringList roundCols = {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("季節コード"),
                                   QStringLiteral("調査年月日1"), QStringLiteral("調査時刻1"), QStringLiteral("天候コード"), QStringLiteral("水温"),
                                   QStringLiteral("気温")};
    Statement round(db_, InsertSql(QStringLiteral("T_底生調査回"), roundCols));
    Statement lakeRound(db_, InsertSql(QStringLiteral("T_底生調査回_ダム湖"), roundCols));
    const QStringList spotCols = {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("箇所番号"),
                                  QStringLiteral("底生調査区分コード"), QStringLiteral("水域環境区分コード"), QStringLiteral("コドラート番号"),
                                  QStringLiteral("GISリンクキー")};
    Statement spot(db_, InsertSql(QStringLiteral("T_底生調査箇所"), spotCols));
    Statement lakeSpot(db_, InsertSql(QStringLiteral("T_底生調査箇所_ダム湖"), spotCols));
    Statement setting(db_, InsertSql(QStringLiteral("T_底生調査設定"), {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"),
                                                                       QStringLiteral("箇所番号"), QStringLiteral("底生調査区分コード"),
                                                                       QStringLiteral("水域環境区分コード"), QStringLiteral("コドラート番号")}));
    Statement profile(db_, InsertSql(QStringLiteral("T_底生調査回状況"), {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"),
                                                                        QStringLiteral("水温"), QStringLiteral("水深"), QStringLiteral("整列番号")}));
    Statement staff(db_, InsertSql(QStringLiteral("T_調査担当者一覧"), {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"),
                                                                       QStringLiteral("箇所番号"), QStringLiteral("テーブル番号"), QStringLiteral("区分"),
                                                                       QStringLiteral("氏名"), QStringLiteral("所属"), QStringLiteral("整列番号")}));
    // The river spots' environment: the first code of the benthic environment master.
    const Arg water = I(one(QStringLiteral("SELECT Min(調査対象環境区分コード) FROM master.\"底生環境区分\"")).toLongLong());
    // Continues the counter gisNumber_ with other letters than the fish spots use. A project holds
    // only one group, so the numbering begins at 1 here as well.
    auto key = [&] { return (dam() ? QStringLiteral("DGB") : QStringLiteral("RGB")) + QStringLiteral("%1").arg(++gisNumber_, 4, 10, QLatin1Char('0')); };
    for (const District& x : districts_) {
        for (int32_t r = 1; r <= spec_.rounds; ++r) {
            const int season = seasons_[static_cast<size_t>(r - 1) % seasons_.size()];
            const QString date = QDate(2026, 4, 1).addDays(r * 45 + x.no % 7).toString(QStringLiteral("yyyy/MM/dd"));
            // (the air temperature only where the dam edition's round window asks for it)
            (x.lake ? lakeRound : round).run({I(project_), I(x.no), I(r), I(season), T(date), T(QStringLiteral("10:00")), I(2), D(12.5),
                                              dam() ? D(18.0) : Null});
            // The spot is NULL because the staff are recorded for the round. The table number
            // follows the kind of district, so that lake staff are found under the lake round.
            staff.run({I(project_), I(x.no), I(r), Null, x.lake ? lakeNo : roundNo, lead, T(kStaff[0]), T(kAffiliation[0]), I(1)});
            staff.run({I(project_), I(x.no), I(r), Null, x.lake ? lakeNo : roundNo, identifier, T(kStaff[2]), T(kAffiliation[2]), I(2)});
            // kind, quadrat: qualitative, then two quadrats (a lake: one fixed point)
            const std::vector<std::pair<int, int>> kinds = x.lake ? std::vector<std::pair<int, int>>{{3, 0}}
                                                                  : std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {2, 2}};
            for (size_t k = 0; k < kinds.size(); ++k) {
                // Spots are numbered from 1 in the order of the kinds: in a river district 1 is
                // the qualitative spot and 2 and 3 are its quadrats, while a lake district has
                // spot 1 only.
                Spot s{x.no, r, static_cast<int32_t>(k + 1), x.lake, key(), 0, {}};
                // A 0 in the list of kinds means that there is no quadrat and is written as NULL.
                // The same value goes into the spot row and the setting row, so the two describe
                // the same place.
                const Arg quadrat = kinds[k].second ? I(kinds[k].second) : Null;
                (x.lake ? lakeSpot : spot).run({I(project_), I(x.no), I(r), I(s.spot), I(kinds[k].first), water, quadrat, T(s.key)});
                setting.run({I(project_), I(x.no), I(r), I(s.spot), I(kinds[k].first), water, quadrat});
                // Kept in the local before it is copied into the list; benthicResults() uses this
                // id both as the parent of the rows and as the key for numbering them.
                s.setting = lastId();
                spots_.push_back(s);
            }
            // Only lake rounds have a temperature profile, three depths from 0.5 to 10. Only the
            // dam edition has lake districts, so the table remains empty in the river edition and
            // is not reported as written there.
            if (x.lake)
                for (int i = 0; i < 3; ++i) profile.run({I(project_), I(x.no), I(r), D(21.5 - i * 6), D(i == 0 ? 0.5 : i * 5.0), I(i + 1)});
        }
    }
    written_ << QStringLiteral("T_底生調査回") << QStringLiteral("T_底生調査箇所") << QStringLiteral("T_調査担当者一覧") << QStringLiteral("T_底生調査設定");
    if (dam()) written_ << QStringLiteral("T_底生調査回_ダム湖") << QStringLiteral("T_底生調査箇所_ダム湖") << QStringLiteral("T_底生調査回状況");
}

// Works like results(), but with the spot as the smallest unit, as the benthic spots carry no
// methods.
void Generator::benthicResults()
{
    // Every taxon once in each district and round, shared out over the
    // round's spots; each spot's rows numbered 1, 2, 3 … as the grid (入力順1
    // is the row's own number).
    const QStringList cols = {QStringLiteral("調査設定ID"), QStringLiteral("目録階層コード"), QStringLiteral("種コード"), QStringLiteral("種名"),
                              QStringLiteral("入力順2"),    QStringLiteral("個体数"),        QStringLiteral("GISリンクキー")};
    Statement river(db_, InsertSql(QStringLiteral("T_底生調査結果"), cols));
    Statement lake(db_, InsertSql(QStringLiteral("T_底生調査結果_ダム湖"), cols));
    std::map<std::pair<int32_t, int32_t>, std::vector<const Spot*>> units;
    for (const Spot& s : spots_) units[{s.district, s.round}].push_back(&s);
    for (const auto& [unit, spots] : units) {
        // Settings belong to one spot each, so counting by setting numbers the rows of each spot
        // from 1.
        std::map<int64_t, int> order;  // 調査設定ID → rows so far
        for (size_t i = 0; i < species_.size(); ++i) {
            // The list of a unit is never empty, because the unit was created by a spot being
            // added to it. With three spots, species 0, 3, 6 … go to the first, and a lake round
            // with its single spot takes all of them.
            const Spot* spot = spots[i % spots.size()];
            const Species& sp = species_[i];
            const int n = ++order[spot->setting];
            (spot->lake ? lake : river)
                .run({I(spot->setting), I(0), I(sp.code), T(sp.name), I(n),
                      I(1 + static_cast<int64_t>((i * 13 + static_cast<size_t>(unit.second)) % 40)), T(spot->key)});
            ++resultRows_;
        }
    }
    written_ << QStringLiteral("T_底生調査結果");
    if (dam()) written_ << QStringLiteral("T_底生調査結果_ダム湖");
}

// Writes rounds and results of the flora survey together, since a round has exactly one setting
// and nothing needs to be remembered between two steps. spots_ is therefore not used.
void Generator::floraRounds()
{
    // The flora survey: every district and round one setting with its map
    // link key, the round's staff, every species once in it, numbered 1, 2,
    // 3 … as the grid (入力順1 is the row's own number).
    const Arg roundNo = I(one(QStringLiteral("SELECT テーブル番号 FROM master.\"テーブル名称マスタ\" WHERE テーブル名称 = 'T_植物相調査回'")).toLongLong());
    auto role = [&](const QString& name) { return I(one(QStringLiteral("SELECT 区分コード FROM master.\"調査者区分マスタ\" WHERE 区分名 = ?"), {T(name)}).toLongLong()); };
    const Arg lead = role(QStringLiteral("調査責任者")), identifier = role(QStringLiteral("同定者"));
    Statement round(db_, InsertSql(QStringLiteral("T_植物相調査回"), {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"),
                                                                     QStringLiteral("GISリンクキー"), QStringLiteral("季節コード"), QStringLiteral("調査年月日1"),
                                                                     QStringLiteral("調査時刻1"), QStringLiteral("調査時刻2"), QStringLiteral("天候コード")}));
    Statement setting(db_, InsertSql(QStringLiteral("T_植物相調査設定"), {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回")}));
    Statement staff(db_, InsertSql(QStringLiteral("T_調査担当者一覧"), {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"),
                                                                       QStringLiteral("箇所番号"), QStringLiteral("テーブル番号"), QStringLiteral("区分"),
                                                                       QStringLiteral("氏名"), QStringLiteral("所属"), QStringLiteral("整列番号")}));
    Statement result(db_, InsertSql(QStringLiteral("T_植物相調査結果"), {QStringLiteral("調査設定ID"), QStringLiteral("目録階層コード"), QStringLiteral("種コード"),
                                                                        QStringLiteral("種名"), QStringLiteral("GISリンクキー"), QStringLiteral("入力順2"),
                                                                        QStringLiteral("入力順3")}));
    for (const District& x : districts_) {
        for (int32_t r = 1; r <= spec_.rounds; ++r) {
            const int season = seasons_[static_cast<size_t>(r - 1) % seasons_.size()];
            const QString date = QDate(2026, 4, 1).addDays(r * 45 + x.no % 7).toString(QStringLiteral("yyyy/MM/dd"));
            // Drawn once for each round and then written into the round and into all of its result
            // rows, which ties them together on the map.
            const QString key = (dam() ? QStringLiteral("DGP") : QStringLiteral("RGP")) + QStringLiteral("%1").arg(++gisNumber_, 4, 10, QLatin1Char('0'));
            round.run({I(project_), I(x.no), I(r), T(key), I(season), T(date), T(QStringLiteral("09:00")), T(QStringLiteral("15:00")), I(1)});
            staff.run({I(project_), I(x.no), I(r), Null, roundNo, lead, T(kStaff[0]), T(kAffiliation[0]), I(1)});
            staff.run({I(project_), I(x.no), I(r), Null, roundNo, identifier, T(kStaff[2]), T(kAffiliation[2]), I(2)});
            setting.run({I(project_), I(x.no), I(r)});
            // Saved before the loop below, because each result row inserted there replaces the
            // connection's latest id.
            const int64_t id = lastId();
            for (size_t i = 0; i < species_.size(); ++i) {
                // No sharing out is needed with a single setting, so the row number is simply the
                // position of the species plus one.
                result.run({I(id), I(0), I(species_[i].code), T(species_[i].name), T(key), I(static_cast<int64_t>(i) + 1), I(0)});
                ++resultRows_;
            }
        }
    }
    written_ << QStringLiteral("T_植物相調査回") << QStringLiteral("T_調査担当者一覧") << QStringLiteral("T_植物相調査設定") << QStringLiteral("T_植物相調査結果");
}

// For group 5, for example, the name is T_両爬哺時期設定. The lake variant of the dam edition is not
// covered here; plan() appends its suffix.
QString Generator::periodsTable() const
{
    return QStringLiteral("T_%1時期設定").arg(group() == 3 ? QStringLiteral("植物") : catalogColumn());
}

// One word serves twice: as the flag column that picks a group's species in the catalog and as
// part of its table names. The list is in the order of the group numbers 1 to 7, so group 4 gives
// 鳥類.
QString Generator::catalogColumn() const
{
    static const char16_t* const words[] = {u"魚類", u"底生", u"植物", u"鳥類", u"両爬哺", u"昆虫", u"プランクトン"};
    // The clamp keeps the position inside the list whatever the number. GenerateLargeProject has
    // already turned away groups it knows no project for, so for a normal run it changes nothing.
    return QString::fromUtf16(words[std::clamp(group(), 1, 7) - 1]);
}

// A name the registry does not hold ends the generation, because one() throws when there is no
// row. stamps() does its own lookup instead, as it has to pass over unregistered tables quietly.
Arg Generator::tableNo(const QString& table)
{
    return I(one(QStringLiteral("SELECT テーブル番号 FROM master.\"テーブル名称マスタ\" WHERE テーブル名称 = ?"), {T(table)}).toLongLong());
}

Arg Generator::role(const QString& name)
{
    return I(one(QStringLiteral("SELECT 区分コード FROM master.\"調査者区分マスタ\" WHERE 区分名 = ?"), {T(name)}).toLongLong());
}

// Serves units that are a whole round, with Null for the spot, as well as single spots, with the
// spot number. The caller passes the prepared statement so that it is compiled once and used for
// all units.
void Generator::unitStaff(Statement& staff, const Arg& tableNumber, int32_t district, int32_t round, const Arg& spot)
{
    // The role codes are the same for the whole project, so the master is asked on the first call
    // only. Both pointers are set together, which is why testing one of them is enough.
    if (!lead_) {
        lead_ = std::make_unique<Arg>(role(QStringLiteral("調査責任者")));
        identifier_ = std::make_unique<Arg>(role(QStringLiteral("同定者")));
    }
    staff.run({I(project_), I(district), I(round), spot, tableNumber, *lead_, T(kStaff[0]), T(kAffiliation[0]), I(1)});
    staff.run({I(project_), I(district), I(round), spot, tableNumber, *identifier_, T(kStaff[2]), T(kAffiliation[2]), I(2)});
}

// The columns stand in the order in which unitStaff() lists its nine values, and the two have to
// be changed together.
QString StaffSql()
{
    return InsertSql(QStringLiteral("T_調査担当者一覧"), {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("箇所番号"),
                                                       QStringLiteral("テーブル番号"), QStringLiteral("区分"), QStringLiteral("氏名"), QStringLiteral("所属"),
                                                       QStringLiteral("整列番号")});
}

// The plankton survey exists only in the dam edition; GenerateLargeProject refuses the group for
// the river one. Its own district table is written here, from the list districts() prepared.
void Generator::planktonSurvey()
{
    // The reservoir's plankton: every district a sampling point with its map
    // link key, every round its water quality and staff and two collections
    // (phytoplankton by water sampling at the surface, zooplankton by a
    // vertical net haul), a setting each; every species once in each district
    // and round, shared out over the two collections, numbered 1, 2, 3 … per
    // collection as the grid; the results carry the point's key.
    Statement methods(db_, InsertSql(QStringLiteral("T_プランクトン調査手法"), {QStringLiteral("業務コード"), QStringLiteral("整列番号"), QStringLiteral("調査手法コード"),
                                                                          QStringLiteral("構造"), QStringLiteral("特記事項"), QStringLiteral("地区番号"),
                                                                          QStringLiteral("調査回")}));
    methods.run({I(project_), I(1), I(1), T(QStringLiteral("バンドーン採水器 3L")), Null, T(QStringLiteral("全地区")), T(QStringLiteral("全回"))});
    methods.run({I(project_), I(2), I(2), T(QStringLiteral("北原式定量ネット NXX13")), T(QStringLiteral("0-10m鉛直曳き")), T(QStringLiteral("全地区")),
                 T(QStringLiteral("全回"))});
    Statement district(db_, InsertSql(QStringLiteral("T_プランクトン調査地区"),
                                      {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("地区番号"), QStringLiteral("距離1"),
                                       QStringLiteral("距離2"), QStringLiteral("地区名"), QStringLiteral("GISリンクキー"), QStringLiteral("河川コード"),
                                       QStringLiteral("河川環境縦断区分"), QStringLiteral("選定根拠"), QStringLiteral("緯度"), QStringLiteral("経度")}));
    Statement round(db_, InsertSql(QStringLiteral("T_プランクトン調査回"),
                                   {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("季節コード"),
                                    QStringLiteral("気温"), QStringLiteral("調査年月日1"), QStringLiteral("調査時刻1"), QStringLiteral("天候コード"),
                                    QStringLiteral("貯水位"), QStringLiteral("水温"), QStringLiteral("pH"), QStringLiteral("透明度"), QStringLiteral("特記事項")}));
    Statement collection(db_, InsertSql(QStringLiteral("T_プランクトン調査方法"),
                                        {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("採集番号"),
                                         QStringLiteral("区分"), QStringLiteral("調査方法コード"), QStringLiteral("使用機材"), QStringLiteral("計数方法コード"),
                                         QStringLiteral("採取層コード"), QStringLiteral("試料採取深1"), QStringLiteral("試料採取量1"), QStringLiteral("整列番号")}));
    Statement setting(db_, InsertSql(QStringLiteral("T_プランクトン調査設定"),
                                     {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("採集番号")}));
    Statement result(db_, InsertSql(QStringLiteral("T_プランクトン調査結果"),
                                    {QStringLiteral("調査設定ID"), QStringLiteral("目録階層コード"), QStringLiteral("種コード"), QStringLiteral("種名"),
                                     QStringLiteral("入力順2"), QStringLiteral("個体数"), QStringLiteral("GISリンクキー")}));
    Statement staff(db_, StaffSql());
    const Arg roundNo = tableNo(QStringLiteral("T_プランクトン調査回"));
    for (const District& x : districts_) {
        // Drawn once for each district, outside the loop over rounds: the sampling point stays the
        // same place, so the finds of all rounds carry the same key.
        const QString key = nextKey(QStringLiteral("PN"));
        district.run({I(project_), I(x.no), T(QStringLiteral("PL-%1").arg(x.no)), D(0), D(0), T(QStringLiteral("地点%1").arg(x.no)), T(key), I(x.river),
                      I(x.section), T(QStringLiteral("湖の代表地点")), T(QStringLiteral("42.93")), T(QStringLiteral("141.16"))});
        for (int32_t r = 1; r <= spec_.rounds; ++r) {
            round.run({I(project_), I(x.no), I(r), I(season(r)), D(14.5), T(date(x, r)), T(QStringLiteral("09:00")), I(2), D(478.25), D(10.2), D(7.4),
                       D(4.5), T(QStringLiteral("第%1回調査").arg(r))});
            unitStaff(staff, roundNo, x.no, r, Null);
            // Setting ids of the two collections, each read right after its own setting row.
            // Position 0 is the water sample and position 1 the net haul.
            int64_t ids[2] = {0, 0};
            collection.run({I(project_), I(x.no), I(r), I(1), I(1), I(1), T(QStringLiteral("バンドーン採水器")), I(1), I(1), T(QStringLiteral("0.5")),
                            D(1.0), I(1)});
            setting.run({I(project_), I(x.no), I(r), I(1)});
            ids[0] = lastId();
            collection.run({I(project_), I(x.no), I(r), I(2), I(0), I(2), T(QStringLiteral("NXX13プランクトンネット")), I(0), I(0), T(QStringLiteral("0-10")),
                            D(628.3), I(2)});
            setting.run({I(project_), I(x.no), I(r), I(2)});
            ids[1] = lastId();
            int order[2] = {0, 0};
            for (size_t i = 0; i < species_.size(); ++i) {
                // Even positions in the species list go to the water sample and odd ones to the
                // net haul. The split follows the position alone, not what kind of plankton a
                // species is.
                const size_t c = i % 2;
                // Counts run from 100 to 5099: species 10 in round 2 gives 370 + 2, so 472. The
                // row number is raised separately for each collection.
                result.run({I(ids[c]), I(0), I(species_[i].code), T(species_[i].name), I(++order[c]),
                            I(100 + static_cast<int64_t>((i * 37 + static_cast<size_t>(r)) % 5000)), T(key)});
                ++resultRows_;
            }
        }
    }
    // The specimen register: a sample of each district's first round (the register names no species).
    Statement specimen(db_, InsertSql(QStringLiteral("T_プランクトン標本管理表"),
                                      {QStringLiteral("業務コード"), QStringLiteral("整列番号"), QStringLiteral("河川コード"), QStringLiteral("標本番号"),
                                       QStringLiteral("地区番号"), QStringLiteral("調査地区"), QStringLiteral("採集地の地名"), QStringLiteral("採集年月日1"),
                                       QStringLiteral("採集者氏名"), QStringLiteral("採集者所属"), QStringLiteral("同定者氏名"), QStringLiteral("同定者所属"),
                                       QStringLiteral("同定年月日1"), QStringLiteral("標本の形式"), QStringLiteral("方法")}));
    // One specimen for each district, with the district's number also serving as its row number
    // and in the label PL-S001.
    for (const District& x : districts_)
        specimen.run({I(project_), I(x.no), I(x.river), T(QStringLiteral("PL-S%1").arg(x.no, 3, 10, QLatin1Char('0'))), T(QStringLiteral("PL-%1").arg(x.no)),
                      I(x.no), T(QStringLiteral("豊平峡ダム湖")), T(QStringLiteral("2026-05-21 00:00:00")), T(kStaff[1]), T(kAffiliation[1]), T(kStaff[2]),
                      T(kAffiliation[2]), T(QStringLiteral("2026-06-15 00:00:00")), T(QStringLiteral("ホルマリン固定")), T(QStringLiteral("採水法・表層"))});
    written_ << QStringLiteral("T_プランクトン標本管理表");
    written_ << QStringLiteral("T_プランクトン調査手法") << QStringLiteral("T_プランクトン調査地区") << QStringLiteral("T_プランクトン調査回")
             << QStringLiteral("T_調査担当者一覧") << QStringLiteral("T_プランクトン調査方法") << QStringLiteral("T_プランクトン調査設定")
             << QStringLiteral("T_プランクトン調査結果");
}

// The two editions store a round differently. In the river edition the round itself is the unit
// and holds date, weather and key; in the dam edition these sit in the spots, and the round holds
// only its season. The list of units built for each round hides this from the loop that writes the
// finds.
void Generator::birdSurvey()
{
    // The bird census. River edition: every district one census method (a
    // spot census, every fifth a fixed-point census), every round its map
    // link key drawn with the method's letters, one setting (spot 0) holding
    // every species. Dam edition: every round two spots (a spot census and a
    // fixed-point census) with their own keys and settings, the species
    // shared out over them. Each setting's rows are numbered 1, 2, 3 … as the
    // grid, each carrying its unit's key; the staff of each unit.
    // The equipment list: instrument and its 仕様 (river edition),
    // or the equipment with its districts and rounds (dam edition).
    if (!dam()) {
        Statement gear(db_, InsertSql(QStringLiteral("T_鳥類使用調査機器一覧"), {QStringLiteral("業務コード"), QStringLiteral("鳥類調査方法コード"),
                                                                         QStringLiteral("機器"), QStringLiteral("仕様"), QStringLiteral("特記事項"),
                                                                         QStringLiteral("整列番号")}));
        gear.run({I(project_), I(1), T(QStringLiteral("双眼鏡")), T(QStringLiteral("8倍")), T(QStringLiteral("全調査回で使用")), I(1)});
        gear.run({I(project_), I(4), T(QStringLiteral("望遠鏡")), T(QStringLiteral("20～60倍")), T(QStringLiteral("全調査回で使用")), I(2)});
    } else {
        Statement gear(db_, InsertSql(QStringLiteral("T_鳥類使用調査機器一覧"), {QStringLiteral("業務コード"), QStringLiteral("鳥類調査方法コード"),
                                                                         QStringLiteral("特記事項"), QStringLiteral("地区番号"), QStringLiteral("調査回"),
                                                                         QStringLiteral("構造規格数等"), QStringLiteral("整列番号")}));
        gear.run({I(project_), I(1), T(QStringLiteral("全調査回で使用")), T(QStringLiteral("全地区")), T(QStringLiteral("全回")),
                  T(QStringLiteral("双眼鏡8倍2台")), I(1)});
        gear.run({I(project_), I(4), T(QStringLiteral("全調査回で使用")), T(QStringLiteral("全地区")), T(QStringLiteral("全回")),
                  T(QStringLiteral("望遠鏡20～60倍1台")), I(2)});
    }
    Statement district(db_, InsertSql(QStringLiteral("T_鳥類調査地区"),
                                      {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("地区番号"), QStringLiteral("距離1"),
                                       QStringLiteral("距離2"), QStringLiteral("地区名"), QStringLiteral("方法コード"), QStringLiteral("河川コード"),
                                       QStringLiteral("区分"), QStringLiteral("河川環境縦断区分"), QStringLiteral("総合調査地区"), QStringLiteral("左右岸コード"),
                                       QStringLiteral("前回対応")}));
    Statement round(db_, InsertSql(QStringLiteral("T_鳥類調査回"),
                                   dam() ? QStringList{QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("季節コード")}
                                         : QStringList{QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"),
                                                       QStringLiteral("季節コード"), QStringLiteral("GISリンクキー"), QStringLiteral("天候コード"),
                                                       QStringLiteral("調査年月日1"), QStringLiteral("調査年月日2"), QStringLiteral("調査時刻1"),
                                                       QStringLiteral("調査時刻2"), QStringLiteral("特記事項"), QStringLiteral("風力")}));
    Statement spot(db_, InsertSql(QStringLiteral("T_鳥類調査箇所"),
                                  {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("箇所番号"),
                                   QStringLiteral("GISリンクキー"), QStringLiteral("方法コード"), QStringLiteral("夜間調査"), QStringLiteral("ダム湖面位置コード"),
                                   QStringLiteral("天候コード"), QStringLiteral("調査年月日1"), QStringLiteral("調査年月日2"), QStringLiteral("調査時刻1"),
                                   QStringLiteral("調査時刻2"), QStringLiteral("特記事項"), QStringLiteral("気温"), QStringLiteral("風の状況コード")}));
    Statement setting(db_, InsertSql(QStringLiteral("T_鳥類調査設定"), {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"),
                                                                       QStringLiteral("箇所番号")}));
    Statement result(db_, InsertSql(QStringLiteral("T_鳥類調査結果"),
                                    {QStringLiteral("調査設定ID"), QStringLiteral("方法コード"), QStringLiteral("種名"), QStringLiteral("個体数"),
                                     QStringLiteral("調査箇所コード"), QStringLiteral("確認位置コード"), QStringLiteral("同定手段1"), QStringLiteral("観察時間"),
                                     QStringLiteral("巣の数"), QStringLiteral("入力順2"), QStringLiteral("重複個体"), QStringLiteral("種コード"),
                                     QStringLiteral("目録階層コード"), QStringLiteral("GISリンクキー"), QStringLiteral("入力順3")}));
    Statement staff(db_, StaffSql());
    // The staff are filed under the table that holds the units: the spots in the dam edition, the
    // rounds in the river one. unitStaff() is then given the spot number or Null to match.
    const Arg unitNo = tableNo(dam() ? QStringLiteral("T_鳥類調査箇所") : QStringLiteral("T_鳥類調査回"));
    // What a find needs to know of the place it was seen at: its parent setting, the census method
    // and the map link key.
    struct Unit {
        int64_t setting;
        int method;
        QString key;
    };
    for (const District& x : districts_) {
        // In the dam edition a district has no method of its own, as its spots use both, so it
        // gets -1. In the river edition districts 5, 10, 15 … use method 4 and the rest method 1.
        const int method = dam() ? -1 : x.no % 5 == 0 ? 4 : 1;
        district.run({I(project_), I(x.no), T(QStringLiteral("%1-%2").arg(method == 4 ? QStringLiteral("P") : QStringLiteral("S")).arg(x.no)), D(x.from),
                      D(x.to), T(QStringLiteral("地区%1").arg(x.no)), I(method), I(x.river), I(dam() ? 1 : -1), I(x.section), I(0), I(dam() ? -1 : 1),
                      T(QStringLiteral("前回調査と同じ"))});
        for (int32_t r = 1; r <= spec_.rounds; ++r) {
            std::vector<Unit> units;
            if (!dam()) {
                // The letters depend on the method, and nextKey() counts for each set of letters,
                // so different letters number their keys independently.
                const QString key = nextKey(BirdMethodLetters(method));
                round.run({I(project_), I(x.no), I(r), I(season(r)), T(key), I(2), T(date(x, r)), T(date(x, r)), T(QStringLiteral("05:30")),
                           T(QStringLiteral("08:00")), T(QStringLiteral("視界良好")), I(2)});
                unitStaff(staff, unitNo, x.no, r, Null);
                // The river edition has no spots and uses 0 in their place; important() writes the
                // same 0 for river birds so that its rows point to this setting.
                setting.run({I(project_), I(x.no), I(r), I(0)});
                units.push_back({lastId(), method, key});
            } else {
                round.run({I(project_), I(x.no), I(r), I(season(r))});
                for (int32_t k = 1; k <= 2; ++k) {
                    // Spot 1 is always the spot census and spot 2 the fixed-point census, in each
                    // round of the dam edition.
                    const int m = k == 1 ? 1 : 4;
                    const QString key = nextKey(BirdMethodLetters(m));
                    spot.run({I(project_), I(x.no), I(r), I(k), T(key), I(m), I(0), I(-1), I(2), T(date(x, r)), T(date(x, r)), T(QStringLiteral("06:00")),
                              T(QStringLiteral("07:30")), T(QStringLiteral("湖面は穏やか")), D(18.5), I(2)});
                    // Has to stay before the setting insert or after the id is read; between the
                    // two, its rows would replace the id that lastId() returns.
                    unitStaff(staff, unitNo, x.no, r, I(k));
                    setting.run({I(project_), I(x.no), I(r), I(k)});
                    units.push_back({lastId(), m, key});
                }
            }
            // One counter for each unit, in the same order as units, so numbering starts from 1 in
            // each setting.
            std::vector<int> order(units.size(), 0);
            for (size_t i = 0; i < species_.size(); ++i) {
                // With the single unit of a river round the remainder is 0 throughout and the unit
                // takes all species. With two units, even positions go to the spot census and odd
                // ones to the fixed-point census.
                const size_t u = i % units.size();
                result.run({I(units[u].setting), I(units[u].method), T(species_[i].name), I(1 + static_cast<int64_t>((i * 13 + static_cast<size_t>(r)) % 30)),
                            I(-1), I(-1), I(-1), Null /* 観察時間 not entered */, T(QStringLiteral("0")), I(++order[u]), I(0), I(species_[i].code), I(0),
                            T(units[u].key), I(0)});
                ++resultRows_;
            }
        }
    }
    // Birds seen moving between the units: every species once, in the rounds
    // in turn (a map link key each in the dam edition).
    QStringList movingCols = {QStringLiteral("業務コード"), QStringLiteral("入力順2"), QStringLiteral("入力順3"), QStringLiteral("種名"),
                              QStringLiteral("個体数"), QStringLiteral("河川コード"), QStringLiteral("距離1"), QStringLiteral("左右岸コード"),
                              QStringLiteral("調査回"), QStringLiteral("季節コード"), QStringLiteral("行動環境区分"), QStringLiteral("写真の有無"),
                              QStringLiteral("同定者氏名"), QStringLiteral("同定者所属"), QStringLiteral("種コード"), QStringLiteral("目録階層コード")};
    // The extra column goes with the extra value appended at the end of the loop below, on the
    // same condition. Both stand last in their lists, so the positions of the others are
    // unaffected.
    if (dam()) movingCols << QStringLiteral("GISリンクキー");
    Statement moving(db_, InsertSql(QStringLiteral("T_鳥類移動"), movingCols));
    for (size_t i = 0; i < species_.size(); ++i) {
        // With two rounds, species 0 falls to round 1, species 1 to round 2 and species 2 to round
        // 1 again. The remainder relies on at least one round, which is checked before the
        // generator starts.
        const int32_t r = static_cast<int32_t>(i % static_cast<size_t>(spec_.rounds)) + 1;
        // The distance column takes text here: the place in words for the dam edition, a number
        // for the river one. Species 3 gets 10 + 1.5, so 11.5, and the values repeat after forty
        // species.
        std::vector<Arg> v = {I(project_), I(static_cast<int64_t>(i) + 1), I(0), T(species_[i].name), I(1 + static_cast<int64_t>(i % 5)), I(rivers_[0].index),
                              T(dam() ? QStringLiteral("貯水池左岸") : QStringLiteral("%1").arg(10.0 + static_cast<double>(i % 40) * 0.5)), I(-1), I(r),
                              I(season(r)), T(QStringLiteral("上空を通過")), I(0), T(kStaff[2]), T(kAffiliation[2]), I(species_[i].code), I(0)};
        if (dam()) v.push_back(T(nextKey(QStringLiteral("CI"))));
        moving.run(v);
    }
    written_ << QStringLiteral("T_鳥類移動");
    written_ << QStringLiteral("T_鳥類使用調査機器一覧") << QStringLiteral("T_鳥類調査地区") << QStringLiteral("T_鳥類調査回") << QStringLiteral("T_調査担当者一覧")
             << QStringLiteral("T_鳥類調査設定") << QStringLiteral("T_鳥類調査結果");
    if (dam()) written_ << QStringLiteral("T_鳥類調査箇所");
}

// Finds go to two tables of different shape, one for what was seen in the field and one for what
// was caught. Both hang on the same setting, and a caught animal also names the trap place it came
// from.
void Generator::amphibianSurvey()
{
    // Amphibians, reptiles and mammals: every district and round one setting
    // with a field round (its map link key) and a trap round (one trap place
    // with its key); three species of four recorded in the field, each record
    // with a key of its own and its round's, the fourth caught in the trap;
    // each species in the class the catalog gives it. Rows numbered 1, 2, 3 …
    // per setting (the field) and per trap place as the grids; the staff of
    // both rounds.
    Statement methods(db_, InsertSql(QStringLiteral("T_両爬哺調査手法"), {QStringLiteral("業務コード"), QStringLiteral("整列番号"), QStringLiteral("調査手法"),
                                                                    QStringLiteral("使用機材"), QStringLiteral("地区番号"), QStringLiteral("調査回"),
                                                                    QStringLiteral("特記事項")}));
    methods.run({I(project_), I(1), T(QStringLiteral("目撃法・フィールドサイン法")), T(QStringLiteral("双眼鏡")), T(QStringLiteral("全地区")),
                 T(QStringLiteral("全回")), Null});
    methods.run({I(project_), I(2), T(QStringLiteral("トラップ法")), T(QStringLiteral("シャーマントラップ 20個")), T(QStringLiteral("全地区")),
                 T(QStringLiteral("全回")), T(QStringLiteral("夕方設置、翌朝回収"))});
    Statement district(db_, InsertSql(QStringLiteral("T_両爬哺調査地区"),
                                      {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("地区番号"), QStringLiteral("距離1"),
                                       QStringLiteral("距離2"), QStringLiteral("地区名"), QStringLiteral("河川コード"), QStringLiteral("河川環境縦断区分"),
                                       QStringLiteral("総合調査地区"), QStringLiteral("河川形態コード"), QStringLiteral("左右岸コード"), QStringLiteral("河床勾配"),
                                       QStringLiteral("選定根拠"), QStringLiteral("特徴")}));
    QStringList fieldCols = {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("GISリンクキー"),
                             QStringLiteral("季節コード"), QStringLiteral("調査年月日1"), QStringLiteral("調査年月日2"), QStringLiteral("調査時刻1"),
                             QStringLiteral("調査時刻2"), QStringLiteral("天候コード"), QStringLiteral("特記事項")};
    // Two more columns for the dam edition, matched by the two values that are inserted at the end
    // of the row in the loop below.
    if (dam()) fieldCols << QStringLiteral("風の状況コード") << QStringLiteral("気温");
    Statement fieldRound(db_, InsertSql(QStringLiteral("T_両爬哺調査回F"), fieldCols));
    Statement trapRound(db_, InsertSql(QStringLiteral("T_両爬哺調査回T"),
                                       {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("季節コード"),
                                        QStringLiteral("調査年月日1"), QStringLiteral("調査年月日2"), QStringLiteral("特記事項"), QStringLiteral("設置年月日"),
                                        QStringLiteral("設置時刻自"), QStringLiteral("設置時刻至"), QStringLiteral("設置天候コード"),
                                        QStringLiteral("設置風の状況コード"), QStringLiteral("設置気温"), QStringLiteral("見回り年月日1"),
                                        QStringLiteral("見回り時刻自1"), QStringLiteral("見回り天候コード1"), QStringLiteral("見回り気温1")}));
    Statement setting(db_, InsertSql(QStringLiteral("T_両爬哺調査設定"), {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回")}));
    Statement trap(db_, InsertSql(QStringLiteral("T_両爬哺調査種類T"), {QStringLiteral("調査設定ID"), QStringLiteral("GISリンクキー"),
                                                                       QStringLiteral("トラップ箇所番号"), QStringLiteral("トラップ種類コード"),
                                                                       QStringLiteral("餌の種類"), QStringLiteral("設置環境"), QStringLiteral("設置数"),
                                                                       QStringLiteral("回収数")}));
    Statement field(db_, InsertSql(QStringLiteral("T_両爬哺調査結果F"),
                                   {QStringLiteral("調査設定ID"), QStringLiteral("目録階層コード"), QStringLiteral("種コード"), QStringLiteral("種名"),
                                    QStringLiteral("GISリンクキー"), QStringLiteral("両爬哺分類コード"), QStringLiteral("個体数"),
                                    QStringLiteral("観察内容確認コード"), QStringLiteral("観察内容状態コード"), QStringLiteral("観察環境"),
                                    QStringLiteral("写真の有無"), QStringLiteral("標本の有無"), QStringLiteral("入力順2"), QStringLiteral("GISリンクキー_回")}));
    Statement caught(db_, InsertSql(QStringLiteral("T_両爬哺調査結果T"),
                                    {QStringLiteral("調査設定ID"), QStringLiteral("目録階層コード"), QStringLiteral("種コード"), QStringLiteral("種名"),
                                     QStringLiteral("設置場所ID"), QStringLiteral("両爬哺分類コード"), QStringLiteral("性別コード"), QStringLiteral("頭胴長"),
                                     QStringLiteral("尾長"), QStringLiteral("体重"), QStringLiteral("写真の有無"), QStringLiteral("標本の有無"),
                                     QStringLiteral("捕獲日"), QStringLiteral("GISリンクキー"), QStringLiteral("入力順2")}));
    Statement staff(db_, StaffSql());
    const Arg fieldNo = tableNo(QStringLiteral("T_両爬哺調査回F")), trapNo = tableNo(QStringLiteral("T_両爬哺調査回T"));
    // How each class is observed (confirmation, state): codes of the masters that the class's lists offer.
    const std::pair<int, int> observed[4] = {{1, 1}, {12, 5}, {1, 1}, {1, 9}};
    for (const District& x : districts_) {
        district.run({I(project_), I(x.no), T(QStringLiteral("A-%1").arg(x.no)), D(x.from), D(x.to), T(QStringLiteral("地区%1").arg(x.no)), I(x.river),
                      I(x.section), I(0), I(1), I(x.no % 2 ? 1 : 2), I(800), T(QStringLiteral("代表的な河畔環境")), T(QStringLiteral("河畔林と草地が続く"))});
        for (int32_t r = 1; r <= spec_.rounds; ++r) {
            const QString day = date(x, r);
            // Written into the round and again into each field record as GISリンクキー_回, next to the
            // record's own key, so a find can be traced to its round.
            const QString roundKey = nextKey(QStringLiteral("HR"));
            std::vector<Arg> fr = {I(project_), I(x.no), I(r), T(roundKey), I(season(r)), T(day), T(day), T(QStringLiteral("09:00")), T(QStringLiteral("12:00")),
                                   I(2), T(QStringLiteral("天候良好"))};
            if (dam()) fr.insert(fr.end(), {I(2), D(18.5)});
            fieldRound.run(fr);
            trapRound.run({I(project_), I(x.no), I(r), I(season(r)), T(day), T(day), T(QStringLiteral("天候良好")), T(day), T(QStringLiteral("16:00")),
                           T(QStringLiteral("17:00")), I(2), I(1), D(18.5), T(day), T(QStringLiteral("06:00")), I(3), D(12.0)});
            unitStaff(staff, fieldNo, x.no, r, Null);
            unitStaff(staff, trapNo, x.no, r, Null);
            setting.run({I(project_), I(x.no), I(r)});
            // The setting's id has to be saved before the trap row is inserted, as both the trap
            // and all finds refer to it.
            const int64_t id = lastId();
            const QString trapKey = nextKey(QStringLiteral("HT"));
            trap.run({I(id), T(trapKey), I(1), I(1), T(QStringLiteral("ピーナッツ")), I(1), I(20), I(20)});
            // Row id of the trap row just written. The caught animals carry it as 設置場所ID, and
            // their row numbers count within it.
            const int64_t place = lastId();
            int fieldOrder = 0, trapOrder = 0;
            for (size_t i = 0; i < species_.size(); ++i) {
                const Species& sp = species_[i];
                // Keeps the class between 1 and 3 so that it can be used as a position in the list
                // of observation codes and written as a valid class.
                const int cls = std::clamp(sp.amphibianClass, 1, 3);
                // Takes positions 3, 7, 11 … for the trap. The specimen register below chooses its
                // species by the same rule, so the two have to stay in step.
                if (i % 4 == 3) {
                    // Body lengths run from 80 up to 119 and weights from 14 to 33: position 7
                    // gives 87 and 21. The animals carry the key of the trap place, not one of
                    // their own.
                    caught.run({I(id), I(0), I(sp.code), T(sp.name), I(place), I(cls), I(static_cast<int64_t>(i % 2)), D(80.0 + static_cast<double>(i % 40)),
                                D(60.0), D(14.0 + static_cast<double>(i % 20)), I(0), I(0), T(QStringLiteral("2026-05-11 00:00:00")), T(trapKey),
                                I(++trapOrder)});
                } else {
                    // Each field record draws a key of its own, so with many species this sequence
                    // grows fastest: 400 species use up 300 keys in each round.
                    field.run({I(id), I(0), I(sp.code), T(sp.name), T(nextKey(QStringLiteral("HF"))), I(cls), I(1 + static_cast<int64_t>((i + static_cast<size_t>(r)) % 9)),
                               I(observed[cls].first), I(observed[cls].second), I(5), T(QStringLiteral("0")), I(0), I(++fieldOrder), T(roundKey)});
                }
                ++resultRows_;
            }
        }
    }
    // The specimen register: the species caught in the traps, one specimen each.
    std::vector<size_t> trapped;
    // Starts at 3 and steps by 4, which meets exactly the positions that went to the trap above. A
    // list of fewer than four species leaves nothing to register.
    for (size_t i = 3; i < species_.size(); i += 4) trapped.push_back(i);
    animalRegister(QStringLiteral("T_両爬哺標本管理表"), QStringLiteral("AMP"), QStringLiteral("液浸標本"), trapped);
    written_ << QStringLiteral("T_両爬哺調査手法") << QStringLiteral("T_両爬哺調査地区") << QStringLiteral("T_両爬哺調査回F") << QStringLiteral("T_両爬哺調査回T")
             << QStringLiteral("T_調査担当者一覧") << QStringLiteral("T_両爬哺調査設定") << QStringLiteral("T_両爬哺調査種類T")
             << QStringLiteral("T_両爬哺調査結果F") << QStringLiteral("T_両爬哺調査結果T");
}

// Like the bird census of the dam edition, with three collections for each round instead of two
// spots. The collections are gathered in a small list first and the species are then dealt out
// over it.
void Generator::insectSurvey()
{
    // Insects: every district and round its round and three collections
    // (sweeping, a light trap, pitfall traps), each with its map link key and
    // a setting of its own; every species once in each district and round,
    // shared out over the three, numbered 1, 2, 3 … per collection as the
    // grid and carrying the collection's key; the staff of each round.
    Statement methods(db_, InsertSql(QStringLiteral("T_昆虫調査方法規格"), {QStringLiteral("業務コード"), QStringLiteral("整列番号"), QStringLiteral("採集方法コード"),
                                                                     QStringLiteral("使用機材"), QStringLiteral("規格"), QStringLiteral("地区番号"),
                                                                     QStringLiteral("調査回"), QStringLiteral("特記事項")}));
    methods.run({I(project_), I(1), I(1), T(QStringLiteral("捕虫網")), T(QStringLiteral("口径42cm 2本")), T(QStringLiteral("全地区")), T(QStringLiteral("全回")),
                 T(QStringLiteral("スウィーピング・ビーティング"))});
    methods.run({I(project_), I(2), I(2), T(QStringLiteral("カーテン法用白布・水銀灯")), T(QStringLiteral("160W 1灯")), T(QStringLiteral("全地区")),
                 T(QStringLiteral("全回")), Null});
    methods.run({I(project_), I(3), I(3), T(QStringLiteral("プラスチックコップ")), T(QStringLiteral("口径7cm 20個")), T(QStringLiteral("全地区")),
                 T(QStringLiteral("全回")), Null});
    Statement district(db_, InsertSql(QStringLiteral("T_昆虫調査地区"),
                                      {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("地区番号"), QStringLiteral("距離1"),
                                       QStringLiteral("距離2"), QStringLiteral("地区名"), QStringLiteral("河川コード"), QStringLiteral("河川環境縦断区分"),
                                       QStringLiteral("総合調査地区"), QStringLiteral("感潮の有無"), QStringLiteral("汽水域の有無"), QStringLiteral("河川形態コード"),
                                       QStringLiteral("河床勾配"), QStringLiteral("選定根拠"), QStringLiteral("特徴")}));
    Statement round(db_, InsertSql(QStringLiteral("T_昆虫調査回"),
                                   {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("季節コード"),
                                    QStringLiteral("調査年月日1"), QStringLiteral("調査年月日2"), QStringLiteral("天候コード"), QStringLiteral("風の状況コード"),
                                    QStringLiteral("気温"), QStringLiteral("特記事項")}));
    Statement collection(db_, InsertSql(QStringLiteral("T_昆虫調査採集"),
                                        {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("採集番号"),
                                         QStringLiteral("GISリンクキー"), QStringLiteral("採集方法コード"), QStringLiteral("箇所番号"), QStringLiteral("調査年月日1"),
                                         QStringLiteral("調査年月日2"), QStringLiteral("群落コード"), QStringLiteral("回収個数"), QStringLiteral("整列番号")}));
    Statement setting(db_, InsertSql(QStringLiteral("T_昆虫調査設定"), {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"),
                                                                       QStringLiteral("採集番号")}));
    Statement result(db_, InsertSql(QStringLiteral("T_昆虫調査結果"),
                                    {QStringLiteral("調査設定ID"), QStringLiteral("目録階層コード"), QStringLiteral("種コード"), QStringLiteral("種名"),
                                     QStringLiteral("入力順2"), QStringLiteral("個体数"), QStringLiteral("GISリンクキー")}));
    Statement staff(db_, StaffSql());
    const Arg roundNo = tableNo(QStringLiteral("T_昆虫調査回"));
    for (const District& x : districts_) {
        district.run({I(project_), I(x.no), T(QStringLiteral("A-%1").arg(x.no)), D(x.from), D(x.to), T(QStringLiteral("地区%1").arg(x.no)), I(x.river),
                      I(x.section), I(0), I(0), I(1), I(1), I(800), T(QStringLiteral("代表的な河畔環境")), T(QStringLiteral("河畔林と草地が続く"))});
        for (int32_t r = 1; r <= spec_.rounds; ++r) {
            // The same day in a second written form: the round's own date columns get 2026/05/19,
            // while the collection's get 2026-05-19 00:00:00.
            const QString day = QDate::fromString(date(x, r), QStringLiteral("yyyy/MM/dd")).toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
            round.run({I(project_), I(x.no), I(r), I(season(r)), T(date(x, r)), T(date(x, r)), I(2), I(2), D(17.5), T(QStringLiteral("天候良好"))});
            unitStaff(staff, roundNo, x.no, r, Null);
            // A collection together with the number of rows it has received so far, so the loop
            // over the species needs no separate counter.
            struct Taken {
                int64_t setting;
                QString key;
                int rows;
            };
            std::vector<Taken> taken;
            // One number plays three parts: it is the collection number, the method code and the
            // number of the place.
            for (int32_t c = 1; c <= 3; ++c) {
                const QString key = nextKey(QStringLiteral("KN"));
                // method 1 sweeping, 2 a light trap, 3 pitfall traps (set one day, taken the next)
                collection.run({I(project_), I(x.no), I(r), I(c), T(key), I(c), I(c), T(day), c == 3 ? T(day) : Null, I(c == 3 ? 1 : 0), I(c == 3 ? 18 : 0), I(c)});
                setting.run({I(project_), I(x.no), I(r), I(c)});
                taken.push_back({lastId(), key, 0});
            }
            for (size_t i = 0; i < species_.size(); ++i) {
                // Taken by reference, so that raising the row count is kept in the list. With a
                // copy each row of a collection would be numbered 1.
                Taken& t = taken[i % taken.size()];
                // Counts lie between 1 and 25: position 4 in round 1 gives 28 + 1 = 29, which
                // leaves 4, so 5 animals.
                result.run({I(t.setting), I(0), I(species_[i].code), T(species_[i].name), I(++t.rows), I(1 + static_cast<int64_t>((i * 7 + static_cast<size_t>(r)) % 25)),
                            T(t.key)});
                ++resultRows_;
            }
        }
    }
    // The specimen register: one batch of every species, from the districts in turn.
    // The specimen register: a dried specimen of every species.
    std::vector<size_t> everySpecies(species_.size());
    // Lists the positions 0, 1, 2 …, since animalRegister() expects positions in the species list
    // and here all of them are wanted.
    for (size_t i = 0; i < everySpecies.size(); ++i) everySpecies[i] = i;
    animalRegister(QStringLiteral("T_昆虫標本管理表"), QStringLiteral("INS"), QStringLiteral("乾燥標本"), everySpecies);
    written_ << QStringLiteral("T_昆虫調査方法規格") << QStringLiteral("T_昆虫調査地区") << QStringLiteral("T_昆虫調査回") << QStringLiteral("T_調査担当者一覧")
             << QStringLiteral("T_昆虫調査採集") << QStringLiteral("T_昆虫調査設定") << QStringLiteral("T_昆虫調査結果");
}

// Writes the communities, the areas and the two kinds of vegetation survey. Water areas and
// structures follow separately in baseMapWaterAreas(). The staff are recorded for the quadrat
// rounds.
void Generator::baseMapSurvey()
{
    // The environment base map. The project's list of communities (the
    // first twenty of the community master); river edition: at every
    // district's distance, on both banks, an area of every community. Every
    // district a vegetation quadrat and a cross section. Every quadrat round
    // its map link key, staff and setting with every species once, numbered
    // 1, 2, 3 … as the grid; every section round its key and twenty species
    // along the section, each in a community of the list.
    std::vector<std::pair<int64_t, int64_t>> communities;  // code, basic class
    Statement master(db_, QStringLiteral("SELECT 植生群落コード, 植生基本分類コード FROM master.\"植生群落マスタ\" ORDER BY 植生群落コード LIMIT 20"));
    for (const auto& r : master.rows()) communities.emplace_back(r[0].toLongLong(), r[1].toLongLong());
    // The lists below choose a community by remainder, which needs at least one. A master with
    // fewer than twenty is fine; the choice then just repeats sooner.
    if (communities.empty()) throw Failure("the community master is empty");
    Statement list(db_, InsertSql(QStringLiteral("T_植生群落"), {QStringLiteral("業務コード"), QStringLiteral("植生群落コード"), QStringLiteral("植生基本分類コード"),
                                                                QStringLiteral("区分細分番号")}));
    for (const auto& [code, cls] : communities) list.run({I(project_), I(code), I(cls), I(0)});
    if (!dam()) {
        // This survey's areas, and the previous survey's entered beside them
        // in the same shape (the areas shifted by three steps).
        for (const auto& [table, shift] : {std::pair{QStringLiteral("T_植生面積"), size_t{0}}, std::pair{QStringLiteral("T_植生前回面積"), size_t{3}}}) {
            // Each district gives one row for each community and bank: ten districts and twenty
            // communities make 400 rows in each of the two tables. The areas go from 0.05 to 1.00.
            // For district 1 the first community gets 0.10 now and, with the shift of 3, 0.25 in
            // the previous survey.
            Statement area(db_, InsertSql(table, {QStringLiteral("業務コード"), QStringLiteral("整列番号"), QStringLiteral("河川コード"), QStringLiteral("左右岸コード"),
                                                  QStringLiteral("距離"), QStringLiteral("堤防区分コード"), QStringLiteral("植生群落コード"), QStringLiteral("面積")}));
            for (const District& x : districts_)
                for (int bank = 1; bank <= 2; ++bank)
                    for (size_t c = 0; c < communities.size(); ++c)
                        area.run({I(project_), I(static_cast<int64_t>(c) + 1), I(x.river), I(bank), D(x.from), I(1), I(communities[c].first),
                                  D(0.05 * static_cast<double>((c + static_cast<size_t>(x.no) + shift) % 20 + 1))});
            written_ << table;
        }
    }
    Statement quadrat(db_, InsertSql(QStringLiteral("T_植物組成調査地区"),
                                     {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("河川コード"), QStringLiteral("河川環境縦断区分"),
                                      QStringLiteral("距離1"), QStringLiteral("距離2"), QStringLiteral("左右岸コード"), QStringLiteral("市区町村名"),
                                      QStringLiteral("地区番号"), QStringLiteral("総合調査地区"), QStringLiteral("概略面積1"), QStringLiteral("概略面積2"),
                                      QStringLiteral("群落地形コード"), QStringLiteral("方位"), QStringLiteral("傾斜"), QStringLiteral("群落環境コード"),
                                      QStringLiteral("群落土湿コード"), QStringLiteral("群落土性コード"), QStringLiteral("植生基本分類コード"),
                                      QStringLiteral("設置理由")}));
    Statement quadratRound(db_, InsertSql(QStringLiteral("T_植物組成調査回"), {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"),
                                                                           QStringLiteral("GISリンクキー"), QStringLiteral("季節コード"),
                                                                           QStringLiteral("調査年月日1"), QStringLiteral("特記事項")}));
    Statement setting(db_, InsertSql(QStringLiteral("T_植物組成調査設定"), {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回")}));
    Statement composition(db_, InsertSql(QStringLiteral("T_植物組成調査結果"),
                                         {QStringLiteral("調査設定ID"), QStringLiteral("目録階層コード"), QStringLiteral("種コード"), QStringLiteral("種名"),
                                          QStringLiteral("植生階層コード"), QStringLiteral("被度"), QStringLiteral("群度"), QStringLiteral("GISリンクキー"),
                                          QStringLiteral("入力順2"), QStringLiteral("入力順3")}));
    Statement section(db_, InsertSql(QStringLiteral("T_植生断面調査地区"),
                                     {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("河川コード"), QStringLiteral("河川環境縦断区分"),
                                      QStringLiteral("地区番号"), QStringLiteral("地区名"), QStringLiteral("総合調査地区"), QStringLiteral("距離1"),
                                      QStringLiteral("距離2"), QStringLiteral("左右岸コード"), QStringLiteral("河床勾配"), QStringLiteral("選定根拠")}));
    Statement sectionRound(db_, InsertSql(QStringLiteral("T_植生断面調査回"), {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"),
                                                                           QStringLiteral("GISリンクキー"), QStringLiteral("調査年月日1")}));
    Statement along(db_, InsertSql(QStringLiteral("T_植生断面調査結果"),
                                   {QStringLiteral("調査断面ID"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("目録階層コード"),
                                    QStringLiteral("種コード"), QStringLiteral("種名"), QStringLiteral("植生群落コード"), QStringLiteral("植生階層コード"),
                                    QStringLiteral("距離1"), QStringLiteral("距離2"), QStringLiteral("GISリンクキー"), QStringLiteral("入力順2")}));
    Statement staff(db_, StaffSql());
    const Arg roundNo = tableNo(QStringLiteral("T_植物組成調査回"));
    // The steps of the cover scale. The first value of a find uses all six, while the second one
    // skips the plus sign, since (i + 1) % 5 + 1 runs from 1 to 5: position 0 gets + and 2,
    // position 4 gets 4 and 1.
    const QString cover[] = {QStringLiteral("+"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    for (const District& x : districts_) {
        // Districts take the communities in turn, so with twenty of them district 21 has the same
        // one as district 1.
        const auto& community = communities[static_cast<size_t>(x.no - 1) % communities.size()];
        quadrat.run({I(project_), I(x.no), I(x.river), I(x.section), D(x.from), D(x.from + 0.2), I(dam() ? -1 : 1), T(QStringLiteral("江別市")),
                     T(QStringLiteral("Q-%1").arg(x.no)), I(0), D(10), D(10), I(1), T(QStringLiteral("南")), I(5), I(1), I(3), I(2), I(community.first),
                     T(QStringLiteral("代表的な河畔の群落"))});
        // A cross section lies at a single point of the river, so both distances are the start of
        // the district.
        section.run({I(project_), I(x.no), I(x.river), I(x.section), T(QStringLiteral("D-%1").arg(x.no)), T(QStringLiteral("横断%1").arg(x.no)), I(0),
                     D(x.from), D(x.from), I(dam() ? -1 : 1), I(800), T(QStringLiteral("砂礫河原から堤防までの代表断面"))});
        for (int32_t r = 1; r <= spec_.rounds; ++r) {
            const QString key = nextKey(QStringLiteral("SQ"));
            quadratRound.run({I(project_), I(x.no), I(r), T(key), I(season(r)), T(date(x, r)), T(QStringLiteral("群落の最盛期"))});
            unitStaff(staff, roundNo, x.no, r, Null);
            setting.run({I(project_), I(x.no), I(r)});
            // The id of the quadrat's setting. It has to be read before the finds and the section
            // round are written.
            const int64_t id = lastId();
            for (size_t i = 0; i < species_.size(); ++i) {
                // The layer cycles through 1 to 4 with the position of the species.
                composition.run({I(id), I(0), I(species_[i].code), T(species_[i].name), I(static_cast<int64_t>(i % 4) + 1), T(cover[i % 6]),
                                 T(cover[(i + 1) % 5 + 1]), T(key), I(static_cast<int64_t>(i) + 1), I(0)});
                ++resultRows_;
            }
            const QString sectionKey = nextKey(QStringLiteral("SS"));
            const QString day = QDate::fromString(date(x, r), QStringLiteral("yyyy/MM/dd")).toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
            sectionRound.run({I(project_), I(x.no), I(r), T(sectionKey), T(day)});
            // The finds along the section hang directly on the section round, which has no setting
            // row in between.
            const int64_t sectionId = lastId();
            for (int k = 0; k < kSectionSpecies; ++k) {
                // Each district begins seven species further on: district 1 at position 7,
                // district 2 at 14. The remainder wraps round at the end of the list, so a project
                // with fewer than twenty species has some of them more than once in a section.
                const Species& sp = species_[(static_cast<size_t>(x.no) * 7 + static_cast<size_t>(k)) % species_.size()];
                // Each row covers the next stretch of 10, from 0–10 for the first to 190–200 for
                // the twentieth, so the stretches join without gaps.
                along.run({I(sectionId), I(x.no), I(r), I(0), I(sp.code), T(sp.name), I(communities[static_cast<size_t>(k) % communities.size()].first),
                           I(k % 4 + 1), D(k * 10.0), D(k * 10.0 + 10), T(sectionKey), I(k + 1)});
                ++resultRows_;
            }
        }
    }
    written_ << QStringLiteral("T_植生群落") << QStringLiteral("T_植物組成調査地区") << QStringLiteral("T_植物組成調査回") << QStringLiteral("T_調査担当者一覧")
             << QStringLiteral("T_植物組成調査設定") << QStringLiteral("T_植物組成調査結果") << QStringLiteral("T_植生断面調査地区")
             << QStringLiteral("T_植生断面調査回") << QStringLiteral("T_植生断面調査結果");
}

// The last argument holds positions in species_, not species codes. The survey step decides with
// it which species are registered; this method only spreads them over the districts and numbers
// them.
void Generator::animalRegister(const QString& table, const QString& prefix, const QString& form, const std::vector<size_t>& which)
{
    // As the register window of insects and of amphibians, reptiles and
    // mammals writes it: each specimen in a district in turn, collected by
    // the member and identified by the identifier (the storage number in
    // the river edition only).
    QStringList cols = {QStringLiteral("業務コード"), QStringLiteral("整列番号"), QStringLiteral("目録階層コード"), QStringLiteral("種コード"),
                        QStringLiteral("種名"), QStringLiteral("河川コード"), QStringLiteral("標本番号"), QStringLiteral("地区番号"),
                        QStringLiteral("調査地区"), QStringLiteral("採集年月日1"), QStringLiteral("採集者氏名"), QStringLiteral("採集者所属"),
                        QStringLiteral("同定者氏名"), QStringLiteral("同定者所属"), QStringLiteral("同定年月日1"), QStringLiteral("標本の形式"),
                        QStringLiteral("個体数"), QStringLiteral("雄"), QStringLiteral("雌")};
    // The column appended here and the value appended in the loop depend on the same condition,
    // and they have to stay the last ones in their lists.
    if (!dam()) cols << QStringLiteral("保管番号");
    Statement specimen(db_, InsertSql(table, cols));
    int64_t row = 0;
    for (size_t i : which) {
        ++row;
        // Rows count from 1, hence the minus one: with ten districts, row 1 goes to district 1 and
        // row 11 to district 1 again.
        const District& x = districts_[static_cast<size_t>(row - 1) % districts_.size()];
        // The specimen number reads, for example, INS-2026-001. Two animals are entered, one male
        // and one female, so the total agrees with its parts.
        std::vector<Arg> v = {I(project_), I(row), I(0), I(species_[i].code), T(species_[i].name), I(x.river),
                              T(QStringLiteral("%1-2026-%2").arg(prefix).arg(row, 3, 10, QLatin1Char('0'))), T(QStringLiteral("A-%1").arg(x.no)), I(x.no),
                              T(QStringLiteral("2026-05-11 00:00:00")), T(kStaff[1]), T(kAffiliation[1]), T(kStaff[2]), T(kAffiliation[2]),
                              T(QStringLiteral("2026-06-20 00:00:00")), T(form), I(2), I(1), I(1)};
        if (!dam()) v.push_back(T(QStringLiteral("K-%1").arg(row)));
        specimen.run(v);
    }
    written_ << table;
}

// Runs after birdSurvey() but uses only the districts. Each site row is the parent of two finds,
// which refer to it by its row id.
void Generator::birdColonies()
{
    // The colony sites (集団分布地): a heronry or a cormorant roost every fifth
    // district, as a long river's survey keeps about ten, each with the
    // finds of this survey and of the previous one; the river edition
    // numbers the sites.
    Statement site(db_, InsertSql(QStringLiteral("T_鳥類集団分布地一覧表"),
                                  {QStringLiteral("業務コード"), QStringLiteral("整列番号"), QStringLiteral("河川コード"), QStringLiteral("箇所番号"),
                                   QStringLiteral("調査対象"), QStringLiteral("距離1"), QStringLiteral("距離2"), QStringLiteral("左右岸コード"),
                                   QStringLiteral("植生区分コード"), QStringLiteral("聞き取り情報"), QStringLiteral("聞き取り状況"), QStringLiteral("文献情報"),
                                   QStringLiteral("河川環境縦断区分")}));
    Statement finds(db_, InsertSql(QStringLiteral("T_鳥類集団分布地_現地調査情報"),
                                   {QStringLiteral("業務コード"), QStringLiteral("整理番号"), QStringLiteral("整列番号"), QStringLiteral("箇所番号"),
                                    QStringLiteral("情報の有無"), QStringLiteral("年度"), QStringLiteral("状況")}));
    int n = 0;
    for (const District& x : districts_) {
        // Keeps districts 1, 6, 11 and so on, so fifty districts give ten sites. District 1 is
        // among them, which means that even the smallest project has a site.
        if (x.no % 5 != 1 && districts_.size() > 1) continue;
        ++n;
        // The sites alternate, beginning with a heronry, and several columns of the two tables
        // follow from this one choice.
        const bool heronry = n % 2 == 1;
        // Made once and used in the site and in both of its finds, so the number is the same in
        // all three, or NULL in all three for the dam edition.
        const Arg number = dam() ? Null : T(QStringLiteral("C-%1").arg(n));
        site.run({I(project_), I(n), I(x.river), number,
                  T(heronry ? QStringLiteral("サギ類の集団繁殖地（ダイサギ、コサギ）") : QStringLiteral("カワウの集団ねぐら")), D(x.from), D(0),
                  I(n % 2 + 1), I(1), I(heronry ? 1 : 2), T(QStringLiteral("地元の野鳥の会による")), I(0), I(x.section)});
        // Read before the two finds are inserted; they carry it as 整理番号.
        const int64_t id = lastId();
        finds.run({I(project_), I(id), I(1), number, I(1), I(2026), T(QStringLiteral("現地で確認"))});
        finds.run({I(project_), I(id), I(2), number, I(heronry ? 1 : 2), I(2016), Null});
    }
    written_ << QStringLiteral("T_鳥類集団分布地一覧表") << QStringLiteral("T_鳥類集団分布地_現地調査情報");
}

// Writes tables of many different shapes from one pass over the districts for each edition and a
// second one for what both share. The rows that record when each table was surveyed are collected
// in rounds and written at the end.
void Generator::baseMapWaterAreas()
{
    // The water areas and structures of the base map, along the river as a
    // long river's survey records them: in every district a riffle, a pool
    // and (every fifth) a tidal flat, a still water, a stretch of revetment
    // and a groyne; every fifth district a tributary or drain flowing in,
    // every tenth a weir and a gauging station. The dam edition records the
    // reservoir's river-bed types and waterside environments instead of
    // riffles and has no gauging stations. Each table one survey round.
    const QString river = rivers_[0].name;
    // Every k-th district; a project of fewer districts has one such in its last.
    auto every = [&](const District& x, int k) {
        // With twelve districts and k = 5 this holds for districts 5 and 10. With three districts
        // no number divides by 5, so the last one, district 3, stands in, and the table still gets
        // a row.
        return x.no % k == 0 || (static_cast<int>(districts_.size()) < k && x.no == static_cast<int>(districts_.size()));
    };
    auto insert = [&](const QString& table, const QStringList& cols) { return std::make_unique<Statement>(db_, InsertSql(table, cols)); };
    const QStringList common = {QStringLiteral("業務コード"), QStringLiteral("整列番号")};
    // Filled along both branches and by the part they share, so that a single loop at the end can
    // write the round row of each table and note its name.
    std::vector<std::pair<QString, QString>> rounds;  // table, remark
    if (!dam()) {
        auto riffles = insert(QStringLiteral("T_植物水域調査_早瀬淵干潟"),
                              common + QStringList{QStringLiteral("GISリンクキー"), QStringLiteral("区分1"), QStringLiteral("区分2"), QStringLiteral("区分3"),
                                                   QStringLiteral("河川名"), QStringLiteral("距離1"), QStringLiteral("距離2"), QStringLiteral("幅"),
                                                   QStringLiteral("長さ"), QStringLiteral("河床材料1"), QStringLiteral("河床材料2"), QStringLiteral("河床材料3"),
                                                   QStringLiteral("河床材料4"), QStringLiteral("河床材料5"), QStringLiteral("干潟の底質1"),
                                                   QStringLiteral("干潟の底質2"), QStringLiteral("干潟の底質3"), QStringLiteral("干潟の底質4"),
                                                   QStringLiteral("河床勾配"), QStringLiteral("備考")});
        auto stations = insert(QStringLiteral("T_植物構造物調査_観測所"), common + QStringList{QStringLiteral("河川名"), QStringLiteral("距離"), QStringLiteral("名称"),
                                                                                        QStringLiteral("水位"), QStringLiteral("流量")});
        // Order numbers for the two tables. Riffles, pools and tidal flats share one table and one
        // count, told apart by which of the three 区分 columns holds a 1.
        int n = 0, m = 0;
        for (const District& x : districts_) {
            riffles->run({I(project_), I(++n), T(nextKey(QStringLiteral("RS"))), I(1), I(0), I(0), T(river), D(x.from), D(x.from + 0.2), D(20), D(200), I(0),
                          I(1), I(1), I(0), I(0), I(0), I(0), I(0), I(0), T(QStringLiteral("1/800")), Null});
            riffles->run({I(project_), I(++n), T(nextKey(QStringLiteral("RS"))), I(0), I(1), I(0), T(river), D(x.from + 0.5), D(x.from + 0.6), D(40), D(250),
                          I(0), I(0), I(0), I(0), I(0), I(0), I(0), I(0), I(0), Null, T(QStringLiteral("護岸際の深掘れ"))});
            if (every(x, 5))
                riffles->run({I(project_), I(++n), T(nextKey(QStringLiteral("RS"))), I(0), I(0), I(1), T(river), D(x.from + 1.0), D(x.from + 1.4), D(60),
                              D(300), I(0), I(0), I(0), I(0), I(0), I(1), I(1), I(0), I(0), Null, Null});
            // The values of a braced list are worked out from left to right, so the count has
            // already been raised when the name is made from it: the first station is number 1 in
            // both columns. The inflows and weirs below depend on the same order.
            if (every(x, 10))
                stations->run({I(project_), I(++m), T(river), D(x.from + 0.3), T(QStringLiteral("観測所%1").arg(m)), D(3.12), D(420.5)});
        }
        written_ << QStringLiteral("T_植物水域調査_早瀬淵干潟") << QStringLiteral("T_植物構造物調査_観測所");
        rounds.emplace_back(QStringLiteral("T_植物水域調査_早瀬淵干潟_回"), QStringLiteral("平水時に調査"));
    } else {
        auto bed = insert(QStringLiteral("T_植物水域調査_河床型"),
                          common + QStringList{QStringLiteral("水域環境河床型コード"), QStringLiteral("水域環境区分コード"), QStringLiteral("河川名"),
                                               QStringLiteral("幅"), QStringLiteral("長さ"), QStringLiteral("水深"), QStringLiteral("河床材料1"),
                                               QStringLiteral("河床材料2"), QStringLiteral("河床材料3"), QStringLiteral("河床材料4"), QStringLiteral("河床材料5"),
                                               QStringLiteral("河床材料6"), QStringLiteral("河床材料7"), QStringLiteral("河床材料8"), QStringLiteral("河床材料9"),
                                               QStringLiteral("河床材料10"), QStringLiteral("礫の状態コード"), QStringLiteral("写真"),
                                               QStringLiteral("撮影箇所の水深"), QStringLiteral("距離1"), QStringLiteral("距離2"), QStringLiteral("備考")});
        auto side = insert(QStringLiteral("T_植物水域調査_水辺環境"),
                           common + QStringList{QStringLiteral("水域環境河床型コード"), QStringLiteral("水域環境区分コード"), QStringLiteral("河川名"),
                                                QStringLiteral("幅"), QStringLiteral("長さ"), QStringLiteral("水深"), QStringLiteral("基質コード1"),
                                                QStringLiteral("基質コード2"), QStringLiteral("植生コード1"), QStringLiteral("植生コード2"),
                                                QStringLiteral("植生生育割合1"), QStringLiteral("植生生育割合2"), QStringLiteral("樹幹の状況1"),
                                                QStringLiteral("樹幹の状況2"), QStringLiteral("水際の勾配1"), QStringLiteral("水際の勾配2"), QStringLiteral("備考")});
        // The two dam tables are numbered separately. Each district adds two rows to each of them.
        int n = 0, m = 0;
        for (const District& x : districts_) {
            bed->run({I(project_), I(++n), I(1), I(1000), T(river), D(12), D(80), D(0.3), I(0), I(0), I(0), I(4), I(6), I(0), I(0), I(0), I(0), I(0), I(1),
                      I(1), D(0.2), D(x.from), D(x.to), T(QStringLiteral("Bb型"))});
            bed->run({I(project_), I(++n), I(3), I(2010), T(river), D(0), D(0), D(1.5), I(0), I(0), I(10), I(0), I(0), I(0), I(0), I(0), I(0), I(0), I(-1),
                      I(0), D(0), D(0), D(0), Null});
            // the vegetation shares and crown states a surveyor left empty stay Null
            side->run({I(project_), I(++m), I(2), I(1000), T(river), D(10), D(100), D(0), I(2), I(-1), I(1), I(-1), I(60), Null, I(30), Null, I(1), I(-1), Null});
            side->run({I(project_), I(++m), I(99), I(3030), T(river), D(20), D(200), D(0), I(-1), I(5), I(-1), I(4), Null, Null, Null, Null, I(-1), I(4),
                       T(QStringLiteral("湛水域の護岸沿い"))});
        }
        written_ << QStringLiteral("T_植物水域調査_河床型") << QStringLiteral("T_植物水域調査_水辺環境");
        // An empty remark tells the loop at the end to leave the remark column out altogether.
        rounds.emplace_back(QStringLiteral("T_植物水域調査_河床型_回"), QString());
        rounds.emplace_back(QStringLiteral("T_植物水域調査_水辺環境_回"), QString());
    }
    auto still = insert(QStringLiteral("T_植物水域調査_止水域湧水"),
                        common + QStringList{QStringLiteral("GISリンクキー"), QStringLiteral("河川名"), QStringLiteral("距離1"), QStringLiteral("距離2"),
                                             QStringLiteral("左岸"), QStringLiteral("右岸"), QStringLiteral("区分1"), QStringLiteral("区分2"), QStringLiteral("区分3"),
                                             QStringLiteral("幅"), QStringLiteral("長さ"), QStringLiteral("備考")});
    auto inflow = insert(QStringLiteral("T_植物水域調査_流入支川等"),
                         common + QStringList{QStringLiteral("GISリンクキー"), QStringLiteral("河川名"), QStringLiteral("距離1"), QStringLiteral("距離2"),
                                              QStringLiteral("左岸"), QStringLiteral("右岸"), QStringLiteral("区分"), QStringLiteral("落差の有無"),
                                              QStringLiteral("成因1"), QStringLiteral("成因2"), QStringLiteral("樋門"), QStringLiteral("樋管"),
                                              QStringLiteral("河川横断工作物"), QStringLiteral("水質"), QStringLiteral("備考")});
    auto revetment = insert(QStringLiteral("T_植物構造物調査_護岸等"),
                            common + QStringList{QStringLiteral("GISリンクキー"), QStringLiteral("河川名"), QStringLiteral("距離1"), QStringLiteral("距離2"),
                                                 QStringLiteral("左岸"), QStringLiteral("右岸"), QStringLiteral("護岸水制"), QStringLiteral("種別コード"),
                                                 QStringLiteral("工法材料など"), QStringLiteral("護岸区分")});
    auto weir = insert(QStringLiteral("T_植物構造物調査_河川横断工作物"),
                       common + QStringList{QStringLiteral("GISリンクキー"), QStringLiteral("分類"), QStringLiteral("名称"), QStringLiteral("河川名等"),
                                            QStringLiteral("距離1"), QStringLiteral("距離2"), QStringLiteral("感潮の有無"), QStringLiteral("完成年"),
                                            QStringLiteral("区分1"), QStringLiteral("区分2"), QStringLiteral("区分3"), QStringLiteral("区分4"),
                                            QStringLiteral("形式1"), QStringLiteral("形式2"), QStringLiteral("形式3"), QStringLiteral("湛水区域"),
                                            QStringLiteral("湛水期間"), QStringLiteral("落差"), QStringLiteral("幅"), QStringLiteral("目的1"),
                                            QStringLiteral("目的2"), QStringLiteral("目的3"), QStringLiteral("目的4"), QStringLiteral("目的5"),
                                            QStringLiteral("目的6"), QStringLiteral("魚道の位置"), QStringLiteral("魚道形式"), QStringLiteral("魚道幅"),
                                            QStringLiteral("魚道の通水状況"), QStringLiteral("通水期間"), QStringLiteral("理由"), QStringLiteral("確認日")});
    // One count for each of the four shared tables, so that the order numbers start from 1 in
    // each.
    int stills = 0, inflows = 0, revetments = 0, weirs = 0;
    // The still waters draw their keys with the same letters as the riffles, so in the river
    // edition they go on where those stopped. Ten districts use 22 keys for riffles, pools and
    // flats, and the first still water gets RRS0023; in the dam edition it gets DRS0001.
    for (const District& x : districts_) {
        // (the dam edition's forms take no remark for the still waters)
        still->run({I(project_), I(++stills), T(nextKey(QStringLiteral("RS"))), T(river), D(x.from + 0.8), D(x.from + 1.0), I(1), I(0), I(0), I(1), I(0), D(15),
                    D(60), dam() ? Null : T(QStringLiteral("冬季も凍結しない"))});
        if (every(x, 5))
            inflow->run({I(project_), I(++inflows), T(nextKey(QStringLiteral("RR"))), T(QStringLiteral("支川%1").arg(inflows)), D(x.from + 0.4), D(0), I(1), I(0),
                         I(1), I(1), I(0), I(1), I(1), I(2), I(0), T(QStringLiteral("やや濁り")), T(QStringLiteral("農業用排水"))});
        // Each district gets a revetment on the left bank and then a groyne on the right one. Both
        // are in the same table, and the column 護岸水制 tells them apart.
        revetment->run({I(project_), I(++revetments), T(nextKey(QStringLiteral("RG"))), T(river), D(x.from), D(x.from + 0.6), I(1), I(0), I(1), I(2),
                        T(QStringLiteral("連節ブロック")), I(2)});
        revetment->run({I(project_), I(++revetments), T(nextKey(QStringLiteral("RG"))), T(river), D(x.from + 1.0), D(0), I(0), I(1), I(2), I(13), Null, I(5)});
        if (every(x, 10))
            weir->run({I(project_), I(++weirs), T(nextKey(QStringLiteral("RK"))), I(dam() ? 5 : 1),
                       T(dam() ? QStringLiteral("第%1砂防堰堤").arg(weirs) : QStringLiteral("頭首工%1").arg(weirs)), T(river), D(x.from + 0.2), D(0), I(dam() ? 0 : 2),
                       I(1964), I(dam() ? 1 : 0), I(0), I(dam() ? 0 : 1), I(0), I(1), I(2), I(0), I(1200), T(QStringLiteral("通年")), D(2.5), D(120), I(0), I(0),
                       I(1), I(0), I(dam() ? 0 : 1), I(0), I(3), T(QStringLiteral("階段式")), D(3.5), I(2), T(QStringLiteral("4月～10月")),
                       T(QStringLiteral("冬季は取水停止")), T(QStringLiteral("2026/07/15"))});
    }
    written_ << QStringLiteral("T_植物水域調査_止水域湧水") << QStringLiteral("T_植物水域調査_流入支川等") << QStringLiteral("T_植物構造物調査_護岸等")
             << QStringLiteral("T_植物構造物調査_河川横断工作物");
    rounds.emplace_back(QStringLiteral("T_植物水域調査_止水域湧水_回"), QStringLiteral("ワンドは増水時に本川と連続"));
    rounds.emplace_back(QStringLiteral("T_植物水域調査_流入支川等_回"), QStringLiteral("合流部を踏査"));
    rounds.emplace_back(QStringLiteral("T_植物構造物調査_護岸等_回"), QStringLiteral("左岸は改修済み"));
    rounds.emplace_back(QStringLiteral("T_植物構造物調査_河川横断工作物_回"), QStringLiteral("魚道は左岸側も確認"));
    for (const auto& [table, remark] : rounds) {
        // Columns and values are built side by side for each table. A remark adds one to both
        // lists, so they keep the same length.
        QStringList cols = {QStringLiteral("業務コード"), QStringLiteral("調査回"), QStringLiteral("調査開始年月日"), QStringLiteral("調査終了年月日")};
        std::vector<Arg> v = {I(project_), I(1), T(QStringLiteral("2026/07/06")), T(QStringLiteral("2026/07/10"))};
        if (!remark.isEmpty()) {
            cols << QStringLiteral("特記事項");
            v.push_back(T(remark));
        }
        // Prepared anew for each table, as table name and columns change each time and only one
        // row is written.
        Statement(db_, InsertSql(table, cols)).run(v);
        written_ << table;
    }
}

// The underscore is needed because register is a reserved word in C++. This is the register of the
// fish project; insects, amphibians and plankton have theirs written by their own steps.
void Generator::register_()
{
    // The specimen register: one batch of every species, as fetched from the results.
    QStringList cols = {QStringLiteral("業務コード"), QStringLiteral("整列番号"), QStringLiteral("標本番号"), QStringLiteral("目録階層コード"),
                        QStringLiteral("種コード"),   QStringLiteral("種名"),     QStringLiteral("地区番号"), QStringLiteral("調査地区"),
                        QStringLiteral("河川コード"), QStringLiteral("採集年月日1"), QStringLiteral("個体数"), QStringLiteral("雌"),
                        QStringLiteral("雄"),         QStringLiteral("採集者氏名"), QStringLiteral("採集者所属"), QStringLiteral("同定者氏名"),
                        QStringLiteral("同定者所属"), QStringLiteral("同定年月日1"), QStringLiteral("標本の形式")};
    // Goes with the value B-1, B-2 … appended to each row below on the same condition.
    if (!dam()) cols << QStringLiteral("保管番号");
    Statement s(db_, InsertSql(QStringLiteral("T_魚類標本管理表"), cols));
    int row = 0;
    for (const Species& sp : species_) {
        ++row;
        // Goes round the districts like animalRegister(), so the specimens are spread evenly and
        // more species than districts is no problem.
        const District& x = districts_[static_cast<size_t>(row - 1) % districts_.size()];
        std::vector<Arg> v = {I(project_), I(row), T(QStringLiteral("F-%1").arg(row, 4, 10, QLatin1Char('0'))), I(0), I(sp.code), T(sp.name), T(x.number),
                              I(x.no), I(x.river), T(QStringLiteral("2026-05-20 00:00:00")), I(row % 3 + 1), I(0), I(0), T(kStaff[0]), T(kAffiliation[0]),
                              T(kStaff[2]), T(kAffiliation[2]), T(QStringLiteral("2026-06-10 00:00:00")), T(QStringLiteral("10%ホルマリン液浸"))};
        if (!dam()) v.push_back(T(QStringLiteral("B-%1").arg(row)));
        s.run(v);
    }
    written_ << QStringLiteral("T_魚類標本管理表");
}

// Records finds made outside the survey districts, for the fish project only. It takes the end of
// the species list, where the made-up species stand when there are any.
void Generator::confirmations()
{
    // Outside the districts: the last ten species, one of them found only there.
    Statement s(db_, InsertSql(QStringLiteral("T_調査地区外確認状況"),
                               {QStringLiteral("業務コード"), QStringLiteral("入力順2"), QStringLiteral("入力順3"), QStringLiteral("種名"), QStringLiteral("個体数"),
                                QStringLiteral("距離"), QStringLiteral("左右岸コード"), QStringLiteral("調査回"), QStringLiteral("季節コード"),
                                QStringLiteral("調査年月日"), QStringLiteral("河川コード"), QStringLiteral("同定者氏名"), QStringLiteral("同定者所属"),
                                QStringLiteral("写真の有無"), QStringLiteral("標本の有無"), QStringLiteral("目録階層コード"), QStringLiteral("種コード")}));
    // The test avoids subtracting ten from a smaller unsigned number, which would wrap round to a
    // huge one. With ten species or fewer all of them are used.
    const size_t first = species_.size() > 10 ? species_.size() - 10 : 0;
    // Used as the row number and as the number of animals, so the ten rows hold 1 to 10.
    int n = 0;
    for (size_t i = first; i < species_.size(); ++i) {
        const Species& sp = species_[i];
        // the distance left empty, as the sheet keeps it: Null
        s.run({I(project_), I(++n), I(0), T(sp.name), I(n), Null, I(-1), I(1), I(-1), T(QStringLiteral("2026-05-21 00:00:00")), I(rivers_[0].index),
               T(kStaff[2]), T(kAffiliation[2]), I(0), I(0), I(0), I(sp.code)});
    }
    written_ << QStringLiteral("T_調査地区外確認状況");
}

// Builds the list of important species from the designations in the master. It does not read the
// results: since each species is found in each round of each district, the finds can be written
// down directly. The previous finds rest on the same rule as literature().
void Generator::important()
{
    // The designations the sample project chose, and the rows the automatic
    // acquisition makes of them: one per important species and unit of the
    // first district, and one per previous survey that found it.
    const std::vector<std::pair<QString, int64_t>> chosen = {{QStringLiteral("天然"), 20001}, {QStringLiteral("CR"), 40001}, {QStringLiteral("EN"), 50001},
                                                              {QStringLiteral("VU"), 60001},  {QStringLiteral("NT"), 70001}};
    Statement set(db_, InsertSql(QStringLiteral("T_重要種設定"), {QStringLiteral("業務コード"), QStringLiteral("指定区分略字"), QStringLiteral("特定種地域指定コード")}));
    for (const auto& [abbrev, code] : chosen) set.run({I(project_), T(abbrev), I(code)});
    // The five codes repeat those of the chosen list above. A designation added to one has to be
    // added to the other, or the settings and the list would disagree.
    Statement designations(db_, QStringLiteral("SELECT 種コード, 特定種地域指定コード FROM master.\"特定種生物名マスタ\" WHERE 特定種地域指定コード IN "
                                               "(20001, 40001, 50001, 60001, 70001) ORDER BY 種コード, 特定種地域指定コード"));
    // From species code to its designations, in rising order of their codes because the query
    // sorts them.
    std::map<int64_t, QStringList> kubun;
    for (const auto& r : designations.rows()) kubun[r[0].toLongLong()] << r[1];
    Statement list(db_, InsertSql(QStringLiteral("T_重要種一覧表"),
                                  {QStringLiteral("業務コード"), QStringLiteral("整列番号"), QStringLiteral("目録階層コード"), QStringLiteral("種コード"),
                                   QStringLiteral("種名"), QStringLiteral("河川コード"), QStringLiteral("距離1"), QStringLiteral("距離2"), QStringLiteral("今回情報"),
                                   QStringLiteral("前回情報"), QStringLiteral("前回年度"), QStringLiteral("特定種区分"), QStringLiteral("調査地区"),
                                   QStringLiteral("調査回"), QStringLiteral("調査箇所")}));
    // The unit's spot as the acquisition reads it: the spot or collection
    // number where the group's settings have one (the river bird census
    // counts in spot 0), none for flora, the base map and amphibians.
    const int64_t spot = group() == 3 || group() == 5 ? 0 : birds() && !dam() ? 0 : 1;
    int n = 0;
    for (size_t i = 0; i < species_.size(); ++i) {
        const Species& sp = species_[i];
        const auto it = kubun.find(sp.code);
        // A species without any of the chosen designations gets no row, and the numbering does not
        // skip a place for it.
        if (it == kubun.end()) continue;
        // Several designations go into one cell, one to a line. A species with 20001 and 50001
        // gets both codes with a line break between them.
        const QString codes = it->second.join(QStringLiteral("\r\n"));
        // Only the first district's units, so the list stays the size a surveyor keeps.
        const District& x = districts_.front();
        // For a fish project of three rounds a species gets three rows here and one for the
        // previous survey; in the other groups it gets three and four, as long as it is among the
        // first hundred.
        for (int32_t r = 1; r <= spec_.rounds; ++r)
            list.run({I(project_), I(++n), I(0), I(sp.code), T(sp.name), I(x.river), D(x.from), D(x.to), I(1), I(0), Null, T(codes),
                      I(x.no), I(r), I(spot)});
        // and its finds in the previous surveys (literature(): the first hundred species in each)
        if (i < kPreviousSpecies)
            for (int year : previousYears())
                list.run({I(project_), I(++n), I(0), I(sp.code), T(sp.name), I(x.river), D(previousDistance(i)), D(0), I(0), I(1),
                          T(QString::number(year)), T(codes), I(0), I(0), I(0)});
    }
    written_ << QStringLiteral("T_重要種設定") << QStringLiteral("T_重要種一覧表");
}

// Read by important() as well as literature(), so the years listed for a species are the years
// whose surveys exist.
std::vector<int> Generator::previousYears() const
{
    // The fish project keeps the one survey the fish benchmarks were measured
    // over; every other group the four surveys of the last twenty years a
    // survey cycle of five years leaves, which the multi-year lists read.
    if (group() == 1) return {2016};
    return {2006, 2011, 2016, 2021};
}

// Writes each previous survey with its finds and queues the changes to the two tables. It takes
// the river from the first district, as important() does. The two steps do not read each other's
// rows, so it makes no difference which runs first.
void Generator::literature()
{
    // The previous surveys, each with the first hundred species, checked.
    const QString catalog = dam() ? QStringLiteral("T_前回調査_ダム湖") : QStringLiteral("T_前回調査");
    const QString data = dam() ? QStringLiteral("T_前回調査データ_ダム湖") : QStringLiteral("T_前回調査データ");
    const District& x = districts_.front();
    Statement survey(db_, InsertSql(catalog, {QStringLiteral("業務コード"), QStringLiteral("業務名"), QStringLiteral("調査開始年度"), QStringLiteral("調査終了年度"),
                                              QStringLiteral("分野コード"), QStringLiteral("河川コード")}));
    QStringList dataCols = {QStringLiteral("カタログコード"), QStringLiteral("目録階層コード"), QStringLiteral("種コード"), QStringLiteral("種名"),
                            QStringLiteral("入力順1"),       QStringLiteral("入力順2"),       QStringLiteral("河川コード"), QStringLiteral("確認距離"),
                            QStringLiteral("確認状況1")};
    // The previous-survey grid of amphibians, reptiles and mammals has a class column.
    if (amphibians()) dataCols << QStringLiteral("両爬哺分類コード");
    // The class column is the last one when it is there, and the value is appended last to each
    // row on the same test.
    Statement rows(db_, InsertSql(data, dataCols));
    const int64_t catalogNo = one(QStringLiteral("SELECT テーブル番号 FROM master.\"テーブル名称マスタ\" WHERE テーブル名称 = ?"), {T(catalog)}).toLongLong();
    const int64_t dataNo = one(QStringLiteral("SELECT テーブル番号 FROM master.\"テーブル名称マスタ\" WHERE テーブル名称 = ?"), {T(data)}).toLongLong();
    Statement queue(db_, InsertSql(QStringLiteral("WT_文献更新テーブル"), {QStringLiteral("カタログコード"), QStringLiteral("更新区分"), QStringLiteral("テーブル番号"),
                                                                          QStringLiteral("種のチェックの有無"), QStringLiteral("更新日")}));
    // Runs on over all surveys, while the second order number starts again in each. With a hundred
    // species in each, the first row of the second survey has 101 and 1.
    int64_t order = 0;
    for (int year : previousYears()) {
        // The title of a benthic survey of 2016, for example, reads 平成28年度 底生動物調査.
        survey.run({I(project_), T(QStringLiteral("%1年度 %2調査").arg(EraYear(year), surveyWord())), I(year), I(year), I(group()), I(x.river)});
        // Row id of the survey, which its finds and its queue entries carry as カタログコード. It is read
        // before any of them is written.
        const int64_t code = lastId();
        // Two limits: the list may be shorter than a hundred species, and beyond a hundred the
        // rest is left out.
        for (size_t i = 0; i < species_.size() && i < kPreviousSpecies; ++i) {
            std::vector<Arg> v = {I(code), I(0), I(species_[i].code), T(species_[i].name), I(++order), I(static_cast<int64_t>(i) + 1),
                                  I(x.river), D(previousDistance(i)), I(1)};
            if (amphibians()) v.push_back(I(std::clamp(species_[i].amphibianClass, 1, 3)));
            rows.run(v);
        }
        // Three entries for each survey, each a second later than the one before: the survey and
        // its data as changed, then the data as checked. The checked entry has to come last, since
        // it speaks of the data the second one announced.
        queue.run({I(code), I(1), I(catalogNo), I(0), T(stampTime())});
        queue.run({I(code), I(1), I(dataNo), I(1), T(stampTime())});
        queue.run({I(code), I(2), I(dataNo), I(2), T(stampTime())});
    }
    written_ << catalog << data;
    if (group() == 1) {
        Statement(db_, InsertSql(QStringLiteral("T_同定文献調査"), {QStringLiteral("業務コード"), QStringLiteral("整列番号"), QStringLiteral("文献コード")}))
            .run({I(project_), I(1), I(1)});
        written_ << QStringLiteral("T_同定文献調査");
    }
}

// Has to run after all other steps, because it works from the finished list of written tables. It
// leaves the project as if its forms had been saved and its species names checked.
void Generator::stamps()
{
    // As MarkTableUpdated leaves them: a stamp for every registered table of
    // class 1-4 (and number 1) that holds rows, its change queued; then the
    // species-name check marks the tables it covers as checked.
    Statement reg(db_, QStringLiteral("SELECT テーブル番号, 様式分類コード, 種のチェックの有無 FROM master.\"テーブル名称マスタ\" WHERE テーブル名称 = ?"));
    Statement stamp(db_, InsertSql(QStringLiteral("T_データ更新日"), {QStringLiteral("業務コード"), QStringLiteral("テーブル番号"), QStringLiteral("様式分類コード"),
                                                                   QStringLiteral("更新日")}));
    const QStringList queueCols = {QStringLiteral("業務コード"), QStringLiteral("更新区分"), QStringLiteral("様式分類コード"), QStringLiteral("テーブル番号"),
                                   QStringLiteral("種のチェックの有無"), QStringLiteral("更新日")};
    Statement queue(db_, InsertSql(QStringLiteral("WT_業務更新テーブル"), queueCols));
    // The lake round's temperature profile is stamped under the lake round by its form.
    const QStringList stampedWithAnother = {QStringLiteral("T_魚類調査回状況")};
    std::vector<std::pair<int64_t, int64_t>> checked;  // table number, class
    // The mode is 1 for the dam edition and 0 for the river one. The result tables listed for this
    // mode and group are the ones the species check covers.
    Statement checkedTables(db_, QStringLiteral("SELECT 結果テーブル FROM \"エラーチェック設定\" WHERE モード = ? AND 分野コード = ? AND \"Check\" <> 0"));
    QStringList covered;
    for (const auto& r : checkedTables.rows({I(dam() ? 1 : 0), I(group())})) covered << r[0];
    for (const QString& table : written_) {
        if (stampedWithAnother.contains(table)) continue;
        const auto r = reg.rows({T(table)});
        // Not each written table is in the registry. Such a table is passed over without a
        // failure, which is why this uses rows() and not one().
        if (r.empty()) continue;  // not registered: never stamped
        const int64_t number = r[0][0].toLongLong(), cls = r[0][1].toLongLong(), check = r[0][2].toLongLong();
        // Class 0 marks tables that are left out of the stamps, with the table of number 1 as the
        // single exception.
        if (cls == 0 && number != 1) continue;
        stamp.run({I(project_), I(number), I(cls), T(QStringLiteral("2026-07-01 00:00:00"))});
        // A table whose check value is 2 is stamped but gets no change entry. The update kind is 3
        // for the exception of class 0 and 1 for all other tables.
        if (check != 2) queue.run({I(project_), I(cls == 0 ? 3 : 1), I(cls), I(number), I(check), T(stampTime())});
        // Only remembered here and queued after the loop, so that the check entries stand behind
        // all change entries and carry later times.
        if (covered.contains(table)) checked.emplace_back(number, cls);
    }
    // Kind 2 with check value 2 marks the table as checked, as in the last entry that literature()
    // writes for its data.
    for (const auto& [number, cls] : checked) queue.run({I(project_), I(2), I(cls), I(number), I(2), T(stampTime())});
}

// Puts the steps in the only order their shared members allow and hands the outcome to the caller
// after the commit. If a step throws, the caller's rollback takes back all rows, and the figures
// in out are not touched.
void Generator::run(LargeProject& out)
{
    // One transaction for the whole project means that it is there completely or not at all. It
    // also saves SQLite from making each of the many thousand inserts durable by itself, which
    // would dominate the time taken.
    exec(QStringLiteral("BEGIN"));
    readCatalog();
    project();
    plan();
    districts();
    // Exactly one survey is written. The base map is tested before flora here, but as both look at
    // the sub-item, their order does not decide anything; fish falls through and is handled
    // further down.
    if (benthic()) {
        benthicRounds();
        benthicResults();
    } else if (plankton()) {
        planktonSurvey();
    } else if (birds()) {
        birdSurvey();
        birdColonies();
    } else if (amphibians()) {
        amphibianSurvey();
    } else if (insects()) {
        insectSurvey();
    } else if (baseMap()) {
        baseMapSurvey();
        baseMapWaterAreas();
    } else if (flora()) {
        floraRounds();
    }
    // The previous surveys and the important species of every other group
    // whose survey data file set carries them: not plankton (the
    // important-species acquisition reads no plankton) nor the base map.
    if (group() != 1 && !plankton() && !baseMap()) {
        // Needs the species and districts only, so it can follow whichever survey was written.
        // LargeProjectTables() repeats this condition to list the tables, and both must be changed
        // together.
        literature();
        important();
    }
    if (group() == 1) {
        // Must come before results(), which spreads the species over the spots gathered here.
        rounds();
        results();
        register_();
        confirmations();
        important();
        literature();
    }
    // The last step inside the transaction, so stamps and data become visible together.
    stamps();
    exec(QStringLiteral("COMMIT"));
    // The id is narrowed to 32 bits. That loses nothing in a newly built set, where the row
    // numbers are small.
    out.project = static_cast<int32_t>(project_);
    out.kanri = kanri_;
    out.resultRows = resultRows_;
    out.unlistedSpecies = unlisted_;
}

}  // namespace

namespace {
// Declared ahead because LargeProjectTables() calls it before its definition further down. Both
// unnamed namespaces are the same one within a source file, so the declaration and the definition
// meet.
QStringList LargeProjectSurveyTables(bool dam, int group, int subItem);
}  // namespace

// The list of what can be generated, used for validation as well as for callers that want to go
// through all kinds. Each entry begins with group and sub-item, and group 3 occurs twice, as flora
// and as base map. The dam edition has one kind more, plankton.
std::vector<LargeProjectKind> LargeProjectKinds(bool dam)
{
    std::vector<LargeProjectKind> out = {{1, 1, "fish", "Fish"}, {2, 1, "benthic animals", "Benthic"}, {3, 1, "flora", "Flora"}};
    if (dam) out.push_back({7, 1, "plankton", "Plankton"});
    out.push_back({4, 1, "birds", "Birds"});
    out.push_back({5, 1, "amphibians", "Amphibians"});
    out.push_back({6, 1, "insects", "Insects"});
    out.push_back({3, 2, "base map", "BaseMap"});
    return out;
}

// Searches the list of the dam edition because it contains all kinds of the river one as well. A
// plankton name is therefore found whatever the edition. An unknown pair gives an empty text,
// which GenerateLargeProject takes as the sign to refuse it.
const char* LargeProjectKindName(int group, int subItem)
{
    for (const LargeProjectKind& k : LargeProjectKinds(true))
        if (k.group == group && k.subItem == subItem) return k.name;
    return "";
}

// Names the tables that hold rows of such a project, without looking into a database. The
// conditions here follow the branches of Generator::run and its steps by hand, so a step that
// writes a new table needs a new name here too.
QStringList LargeProjectTables(bool dam, int group, int subItem)
{
    QStringList t = LargeProjectSurveyTables(dam, group, subItem);
    // The previous surveys and important species of the other groups but plankton and the base map (the fish tables list them already).
    if (group != 1 && group != 7 && !(group == 3 && subItem == 2))
        t << (dam ? QStringLiteral("T_前回調査_ダム湖") : QStringLiteral("T_前回調査")) << (dam ? QStringLiteral("T_前回調査データ_ダム湖") : QStringLiteral("T_前回調査データ"))
          << QStringLiteral("WT_文献更新テーブル") << QStringLiteral("T_重要種設定") << QStringLiteral("T_重要種一覧表");
    // The colony sites come from birdColonies(), outside the bird survey proper, and are the same
    // in both editions.
    if (group == 4) t << QStringLiteral("T_鳥類集団分布地一覧表") << QStringLiteral("T_鳥類集団分布地_現地調査情報");
    if (group == 5) t << QStringLiteral("T_両爬哺標本管理表");
    // These come from baseMapWaterAreas(). Each table of water areas or structures has a companion
    // ending in _回, except the gauging stations.
    if (group == 3 && subItem == 2) {
        t << QStringLiteral("T_植物水域調査_止水域湧水") << QStringLiteral("T_植物水域調査_流入支川等") << QStringLiteral("T_植物構造物調査_護岸等")
          << QStringLiteral("T_植物構造物調査_河川横断工作物") << QStringLiteral("T_植物水域調査_止水域湧水_回") << QStringLiteral("T_植物水域調査_流入支川等_回")
          << QStringLiteral("T_植物構造物調査_護岸等_回") << QStringLiteral("T_植物構造物調査_河川横断工作物_回");
        if (dam)
            t << QStringLiteral("T_植物水域調査_河床型") << QStringLiteral("T_植物水域調査_水辺環境") << QStringLiteral("T_植物水域調査_河床型_回")
              << QStringLiteral("T_植物水域調査_水辺環境_回");
        else
            t << QStringLiteral("T_植生前回面積") << QStringLiteral("T_植物水域調査_早瀬淵干潟") << QStringLiteral("T_植物構造物調査_観測所")
              << QStringLiteral("T_植物水域調査_早瀬淵干潟_回");
    }
    return t;
}

namespace {

// The tables of the group's own survey.
QStringList LargeProjectSurveyTables(bool dam, int group, int subItem)
{
    // Only the name of the basic information table differs between the editions for all groups;
    // the other differences are added group by group below.
    const QString basic = dam ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報");
    // Tables that each group fills: project, rivers and staff, the stamps with their queue, and
    // the two that receive rows when species had to be made up.
    const QStringList common = {basic, QStringLiteral("T_調査対象河川流域"), QStringLiteral("T_調査担当者"), QStringLiteral("T_調査担当者一覧"),
                                QStringLiteral("T_データ更新日"), QStringLiteral("WT_業務更新テーブル"), QStringLiteral("種_未掲載"), QStringLiteral("T_発行済コード")};
    // Has to be tested before the plain group 3 further down, which would otherwise take the base
    // map for flora.
    if (group == 3 && subItem == 2)
        return common + QStringList{QStringLiteral("T_植物時期設定"), QStringLiteral("T_植生群落"), QStringLiteral("T_植物組成調査地区"),
                                    QStringLiteral("T_植物組成調査回"), QStringLiteral("T_植物組成調査設定"), QStringLiteral("T_植物組成調査結果"),
                                    QStringLiteral("T_植生断面調査地区"), QStringLiteral("T_植生断面調査回"), QStringLiteral("T_植生断面調査結果")}
               + (dam ? QStringList{} : QStringList{QStringLiteral("T_植生面積"), QStringLiteral("T_区間設定")});
    // The section table is added for the river edition only, here and in the branches that follow,
    // as plan() writes no sections for a dam.
    if (group == 6)
        return common + QStringList{QStringLiteral("T_昆虫時期設定"), QStringLiteral("T_昆虫調査方法規格"), QStringLiteral("T_昆虫調査地区"),
                                    QStringLiteral("T_昆虫調査回"), QStringLiteral("T_昆虫調査採集"), QStringLiteral("T_昆虫調査設定"),
                                    QStringLiteral("T_昆虫調査結果"), QStringLiteral("T_昆虫標本管理表")}
               + (dam ? QStringList{} : QStringList{QStringLiteral("T_区間設定")});
    if (group == 5)
        return common + QStringList{QStringLiteral("T_両爬哺時期設定"), QStringLiteral("T_両爬哺調査手法"), QStringLiteral("T_両爬哺調査地区"),
                                    QStringLiteral("T_両爬哺調査回F"), QStringLiteral("T_両爬哺調査回T"), QStringLiteral("T_両爬哺調査設定"),
                                    QStringLiteral("T_両爬哺調査種類T"), QStringLiteral("T_両爬哺調査結果F"), QStringLiteral("T_両爬哺調査結果T")}
               + (dam ? QStringList{} : QStringList{QStringLiteral("T_区間設定")});
    if (group == 4)
        return common + QStringList{QStringLiteral("T_鳥類時期設定"), QStringLiteral("T_鳥類使用調査機器一覧"), QStringLiteral("T_鳥類調査地区"),
                                    QStringLiteral("T_鳥類調査回"), QStringLiteral("T_鳥類調査設定"), QStringLiteral("T_鳥類調査結果"),
                                    QStringLiteral("T_鳥類移動")}
               + (dam ? QStringList{QStringLiteral("T_鳥類調査箇所")} : QStringList{QStringLiteral("T_区間設定")});
    if (group == 7)
        return common + QStringList{QStringLiteral("T_プランクトン時期設定"), QStringLiteral("T_プランクトン調査手法"), QStringLiteral("T_プランクトン調査地区"),
                                    QStringLiteral("T_プランクトン調査回"), QStringLiteral("T_プランクトン調査方法"), QStringLiteral("T_プランクトン調査設定"),
                                    QStringLiteral("T_プランクトン調査結果"), QStringLiteral("T_プランクトン標本管理表")};
    if (group == 3)
        return QStringList{dam ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報"),
                QStringLiteral("T_調査対象河川流域"), QStringLiteral("T_調査担当者"), QStringLiteral("T_植物時期設定"),
                QStringLiteral("T_植物相調査地区"), QStringLiteral("T_植物相調査回"), QStringLiteral("T_調査担当者一覧"),
                QStringLiteral("T_植物相調査設定"), QStringLiteral("T_植物相調査結果"), QStringLiteral("T_データ更新日"),
                QStringLiteral("WT_業務更新テーブル"), QStringLiteral("種_未掲載"), QStringLiteral("T_発行済コード")}
               + (dam ? QStringList{} : QStringList{QStringLiteral("T_区間設定")});
    // The dam edition doubles the tables for periods, rounds, spots and results for the lake
    // districts and adds the temperature profile, while the ordinary ones stay in the list for the
    // river half.
    if (group == 2) {
        QStringList t = {dam ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報"),
                         QStringLiteral("T_調査対象河川流域"), QStringLiteral("T_調査担当者"), QStringLiteral("T_底生時期設定"),
                         QStringLiteral("T_底生調査地区"), QStringLiteral("T_底生調査回"), QStringLiteral("T_底生調査箇所"),
                         QStringLiteral("T_調査担当者一覧"), QStringLiteral("T_底生調査設定"), QStringLiteral("T_底生調査結果"),
                         QStringLiteral("T_データ更新日"), QStringLiteral("WT_業務更新テーブル"), QStringLiteral("種_未掲載"),
                         QStringLiteral("T_発行済コード")};
        if (dam)
            t << QStringLiteral("T_底生時期設定_ダム湖") << QStringLiteral("T_底生調査回_ダム湖") << QStringLiteral("T_底生調査箇所_ダム湖")
              << QStringLiteral("T_底生調査回状況") << QStringLiteral("T_底生調査結果_ダム湖");
        else
            t << QStringLiteral("T_区間設定");
        return t;
    }
    // What remains is fish. The lists of previous surveys and important species stand in here
    // directly, which is why LargeProjectTables() leaves group 1 out when it adds them.
    QStringList t = {dam ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報"),
                     QStringLiteral("T_調査対象河川流域"), QStringLiteral("T_調査担当者"), QStringLiteral("T_魚類方法"), QStringLiteral("T_魚類時期設定"),
                     QStringLiteral("T_魚類調査地区"), QStringLiteral("T_魚類調査回"), QStringLiteral("T_魚類調査箇所"), QStringLiteral("T_調査担当者一覧"),
                     QStringLiteral("T_魚類調査設定"), QStringLiteral("T_魚類調査方法"), QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類標本管理表"),
                     QStringLiteral("T_調査地区外確認状況"), QStringLiteral("T_重要種設定"), QStringLiteral("T_重要種一覧表"),
                     dam ? QStringLiteral("T_前回調査_ダム湖") : QStringLiteral("T_前回調査"),
                     dam ? QStringLiteral("T_前回調査データ_ダム湖") : QStringLiteral("T_前回調査データ"), QStringLiteral("T_同定文献調査"),
                     QStringLiteral("T_データ更新日"), QStringLiteral("WT_業務更新テーブル"), QStringLiteral("WT_文献更新テーブル"), QStringLiteral("種_未掲載"),
                     QStringLiteral("T_発行済コード")};
    if (dam)
        t << QStringLiteral("T_魚類時期設定_ダム湖") << QStringLiteral("T_魚類調査回_ダム湖") << QStringLiteral("T_魚類調査箇所_ダム湖")
          << QStringLiteral("T_魚類調査回状況") << QStringLiteral("T_魚類調査方法_ダム湖") << QStringLiteral("T_魚類調査結果_ダム湖");
    else
        t << QStringLiteral("T_区間設定");
    return t;
}

}  // namespace

// Returns false with a reason when something is refused or goes wrong, and true once the project
// is committed. The checks come first, so a refused request leaves the folder as it was. A failure
// after that leaves the built database files behind, and a second call for the same folder is then
// refused.
bool GenerateLargeProject(const QString& folder, const LargeProjectSpec& spec, LargeProject& out, QString* error)
{
    QElapsedTimer timer;
    timer.start();
    // The caller may pass no place for the text, so the pointer is tested. Returning false from
    // here lets each exit be written in one line.
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // Zeros are refused because later steps divide by these numbers and take the first district of
    // the list without asking.
    if (spec.districts < 1 || spec.rounds < 1 || spec.species < 1) return fail(QStringLiteral("districts, rounds and species must be at least 1"));
    // An empty name means that no such kind exists. Plankton needs its own test, since the name
    // lookup covers the kinds of both editions.
    if (*LargeProjectKindName(spec.group, spec.subItem) == 0 || (spec.group == 7 && !spec.dam))
        return fail(QStringLiteral("no large project of group %1 (sub-item %2) in the %3 edition")
                        .arg(spec.group)
                        .arg(spec.subItem)
                        .arg(spec.dam ? QStringLiteral("dam") : QStringLiteral("river")));
    const QString dataDir = spec.dataDir.isEmpty() ? FindDataFolder() : spec.dataDir;
    // Checked for all roles before anything is created, so existing databases are not written
    // over.
    for (DbRole role : DatabaseRoles())
        if (QFile::exists(folder + u'/' + DatabaseFileName(role))) return fail(QStringLiteral("the folder holds database files already: ") + folder);
    QString why;
    if (!BuildDatabaseSet(folder, dataDir, false, &why)) return fail(QStringLiteral("database set: ") + why);
    // Cleared only now, so the earlier exits leave the caller's structure alone. Afterwards it
    // holds the folder, and its figures are filled in once the project is committed.
    out = LargeProject{};
    out.folder = folder;
    sqlite3* db = nullptr;
    const QByteArray input = (folder + u'/' + DatabaseFileName(DbRole::Input)).toUtf8();
    // Opened without the flag to create, so a missing input file is an error and not a new, empty
    // database in which the first statement would fail.
    if (sqlite3_open_v2(input.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails, and it has to be closed
        // all the same. Closing a null pointer does no harm.
        sqlite3_close(db);
        return fail(QStringLiteral("the input file could not be opened"));
    }
    try {
        for (const auto& [role, schema] : {std::pair{DbRole::Master, "master"}, std::pair{DbRole::Catalog, "mok"}}) {
            // The schema name cannot be bound as a value and is put into the text, taken from the
            // two fixed names in the loop. The path is bound, so a quote or a space in the
            // folder's name causes no trouble. Both have to be attached before the generator
            // prepares statements that name them.
            Statement attach(db, QStringLiteral("ATTACH DATABASE ? AS %1").arg(QString::fromLatin1(schema)));
            attach.run({T(folder + u'/' + DatabaseFileName(role))});
        }
        // Lives inside the try block, so it is destroyed before the connection is closed on either
        // way out.
        Generator g(db, spec);
        g.run(out);
    } catch (const Failure& e) {
        // Its result is ignored: if the failure came before the transaction was opened there is
        // nothing to roll back, and SQLite merely reports that.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        // By the time the handler runs, unwinding has finalized all statements, so nothing keeps
        // the connection from closing.
        sqlite3_close(db);
        return fail(QString::fromUtf8(e.what()));
    }
    sqlite3_close(db);
    // The timer was started at the top, so the figure includes building the database set and not
    // only writing the project. The timer counts milliseconds: 1532 becomes 1.532.
    out.seconds = static_cast<double>(timer.elapsed()) / 1000.0;
    return true;
}

}  // namespace fendle::bench

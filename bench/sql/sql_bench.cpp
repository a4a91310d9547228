// SQL evaluation of data sources against the plain nested loop over every combination and
// against SQLite in memory, on generated table files of 100, 1,000 and 5,000 rows.
//
// Ours: the rows of a prepared evaluation (tables loaded, WHERE parts built, result created),
// and the whole evaluation with loading the table files. Nested loop: the same prepared
// evaluation, every combination tested with the same condition tests, the result filled the
// same way; where the product of the table sizes is too large to run, its time is
// extrapolated from its cost per combination on the same query at a smaller size (marked ~).
// SQLite: a prepared statement stepped over all rows with every column read, automatic
// indexes on (the default); query time only.
//
// Our rows are checked against the nested loop (same rows in the same order) and against
// SQLite (same rows as a multiset). Times are CPU seconds, best of several rounds.
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/data/condition_check.h"
#include "core/data/sql_evaluation.h"

using namespace zindora;

namespace {

// Twenty names; MakeRows draws an index from 0 to 19, so the count must stay twenty.
const char* const Cities[] = {"Aachen", "Bonn", "Celle", "Dortmund", "Essen", "Fulda", "Gera", "Hagen",
                              "Jena", "Kiel", "Lahr", "Mainz", "Neuss", "Olpe", "Passau", "Rheine",
                              "Siegen", "Trier", "Ulm", "Verden"};

// One generated row; NoteNull makes the note null instead of its text.
struct TRow {
  int Id;
  int Ref;
  std::string Name;
  std::string City;
  double Amount;
  bool Active;
  bool NoteNull;
  std::string Note;
};

// The generator is seeded, so one build gives the same tables on every run. Ref lies in 0..n-1,
// the range of Id, so `a.ref = b.id` matches exactly one row of b for each row of a. Name draws
// from 0..n/2, so names repeat. Amount runs from 0 to 1000 in steps of 0.1, and about one note in
// ten is null.
std::vector<TRow> MakeRows(int n, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<TRow> rows;
  for (int i = 0; i < n; ++i) {
    TRow r;
    r.Id = i;
    r.Ref = std::uniform_int_distribution<int>(0, n - 1)(rng);
    r.Name = "Name" + std::to_string(std::uniform_int_distribution<int>(0, n / 2)(rng));
    r.City = Cities[std::uniform_int_distribution<int>(0, 19)(rng)];
    r.Amount = std::uniform_int_distribution<int>(0, 10000)(rng) / 10.0;
    r.Active = std::uniform_int_distribution<int>(0, 1)(rng) == 1;
    r.NoteNull = std::uniform_int_distribution<int>(0, 9)(rng) == 0;
    r.Note = "Bemerkung " + std::to_string(i % 37);
    rows.push_back(r);
  }
  return rows;
}

// %.17g writes a double so that it reads back exactly: 12.3 becomes "12.300000000000001". The
// table files and the checksum keys of both sides then use the same text.
std::string Number(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

// The table is written as one array literal: the column names, then each row's values, strings
// quoted and null bare. No generated text contains a quote, so nothing is escaped.
void WriteTableFile(const std::filesystem::path& path, const std::vector<TRow>& rows) {
  std::string text = "var t = new Array(\"id\", \"ref\", \"name\", \"city\", \"amount\", \"active\", \"note\",\n";
  for (const TRow& r : rows) {
    text += std::to_string(r.Id) + ", " + std::to_string(r.Ref) + ", \"" + r.Name + "\", \"" + r.City + "\", " +
            Number(r.Amount) + ", " + (r.Active ? "true" : "false") + ", " + (r.NoteNull ? "null" : "\"" + r.Note + "\"") +
            ",\n";
  }
  text += "7);\n";
  std::ofstream(path, std::ios::binary) << text;
}

// id and ref are REAL and bound as doubles, so SQLite returns them as floats and they are keyed
// through Number like our doubles. All inserts run inside one BEGIN/COMMIT.
void LoadSqlite(sqlite3* db, const char* table, const std::vector<TRow>& rows) {
  const std::string create = std::string("CREATE TABLE ") + table +
                             " (id REAL, ref REAL, name TEXT, city TEXT, amount REAL, active INTEGER, note TEXT)";
  sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  const std::string sql = std::string("INSERT INTO ") + table + " VALUES (?, ?, ?, ?, ?, ?, ?)";
  sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr);
  for (const TRow& r : rows) {
    sqlite3_bind_double(insert, 1, r.Id);
    sqlite3_bind_double(insert, 2, r.Ref);
    // SQLITE_TRANSIENT makes SQLite copy the text during the bind.
    sqlite3_bind_text(insert, 3, r.Name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 4, r.City.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(insert, 5, r.Amount);
    sqlite3_bind_int(insert, 6, r.Active ? 1 : 0);
    if (r.NoteNull) sqlite3_bind_null(insert, 7);
    else sqlite3_bind_text(insert, 7, r.Note.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(insert);
    // Reset after each step lets the prepared insert be reused for the next row; each row's bind
    // calls overwrite the previous values.
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// TableCount gives the combinations the nested loop walks (n to that power). Describe builds our
// description of the query, and Sql is the same query for SQLite.
struct TQuery {
  const char* Name;
  int TableCount;
  std::function<void(TSQLInfo&)> Describe;
  const char* Sql;
  int Columns;  // selected columns (an ORDER BY field outside them is appended to our result)
};

// Appends one comparison as four sections: left side "3=", operator "4=", type "5=", right side
// "6=".
void Cond(TSQLInfo& info, const char* left, int op, int type, const char* right) {
  info.WhereSections.push_back(std::string("3=") + left);
  info.WhereSections.push_back("4=" + std::to_string(op));
  info.WhereSections.push_back("5=" + std::to_string(type));
  info.WhereSections.push_back(std::string("6=") + right);
}

std::vector<TQuery> Queries() {
  return {
      {"filter", 1,
       [](TSQLInfo& i) {
         // A select field names a table file (written by main as a.ptf, b.ptf, c.ptf) and, after
         // '=', its field.
         i.AddSelectField("a.ptf=name");
         i.AddSelectField("a.ptf=amount");
         Cond(i, "a.amount", coGreater, ctNumber, "500");
         i.WhereSections.push_back("7");
         Cond(i, "a.city", coEqual, ctString, "Bonn");
       },
       "SELECT a.name, a.amount FROM a WHERE a.amount > 500 AND a.city = 'Bonn'", 2},
      {"join 2", 2,
       [](TSQLInfo& i) {
         i.AddSelectField("a.ptf=name");
         i.AddSelectField("b.ptf=name");
         // With ctField the right side is a field of another table, which makes this condition a
         // join.
         Cond(i, "a.ref", coEqual, ctField, "b.id");
       },
       "SELECT a.name, b.name FROM a, b WHERE a.ref = b.id", 2},
      {"join 3", 3,
       [](TSQLInfo& i) {
         i.AddSelectField("a.ptf=name");
         i.AddSelectField("b.ptf=name");
         i.AddSelectField("c.ptf=note");
         Cond(i, "a.ref", coEqual, ctField, "b.id");
         i.WhereSections.push_back("7");
         Cond(i, "b.ref", coEqual, ctField, "c.id");
       },
       "SELECT a.name, b.name, c.note FROM a, b, c WHERE a.ref = b.id AND b.ref = c.id", 3},
      {"less join", 2,
       [](TSQLInfo& i) {
         // Ids run from 0 to n-1, so this gives n(n-1)/2 rows, e.g. 4,950 at n = 100.
         i.AddSelectField("a.ptf=id");
         Cond(i, "a.id", coLess, ctField, "b.id");
       },
       "SELECT a.id FROM a, b WHERE a.id < b.id", 1},
      {"not/or/()", 2,
       [](TSQLInfo& i) {
         i.AddSelectField("a.ptf=name");
         i.AddSelectField("b.ptf=amount");
         Cond(i, "a.ref", coEqual, ctField, "b.id");
         // Set against the Sql text, the bare sections are connectors: "7" AND, "0" NOT, "1" an
         // opening and "2" a closing parenthesis, "8" (below) OR.
         i.WhereSections.insert(i.WhereSections.end(), {"7", "0", "1"});
         Cond(i, "a.city", coEqual, ctString, "Bonn");
         i.WhereSections.insert(i.WhereSections.end(), {"8", "1"});
         Cond(i, "b.amount", coGreater, ctNumber, "900");
         i.WhereSections.push_back("7");
         Cond(i, "a.active", coIs, ctBooleanString, "true");
         i.WhereSections.insert(i.WhereSections.end(), {"2", "2"});
       },
       "SELECT a.name, b.amount FROM a, b WHERE a.ref = b.id AND NOT ( a.city = 'Bonn' OR ( b.amount > 900 AND "
       "a.active IS TRUE ) )",
       2},
      {"distinct", 2,
       [](TSQLInfo& i) {
         // Corresponds to SELECT DISTINCT.
         i.SetFlag(IS_DISTINCT);
         i.AddSelectField("a.ptf=city");
         i.AddSelectField("b.ptf=city");
         Cond(i, "a.ref", coEqual, ctField, "b.id");
       },
       "SELECT DISTINCT a.city, b.city FROM a, b WHERE a.ref = b.id", 2},
      {"asc/desc", 2,
       [](TSQLInfo& i) {
         i.AddSelectField("a.ptf=name");
         i.AddSelectField("b.ptf=amount");
         Cond(i, "a.ref", coEqual, ctField, "b.id");
         // Each "0=" field is followed by "1" for ASC or "2" for DESC, as in the Sql. a.city is
         // not selected; Columns stays 2, so the SQLite checksum ignores the field appended for
         // it.
         i.OrderSections = {"0=a.city", "1", "0=b.amount", "2"};
       },
       "SELECT a.name, b.amount FROM a, b WHERE a.ref = b.id ORDER BY a.city ASC, b.amount DESC", 2},
  };
}

// CPU seconds of one run of `work`: the best of `rounds` rounds, each repeating the work
// until it has taken at least 20 ms.
double BestSeconds(int rounds, const std::function<void()>& work) {
  // Every caller passes at least one round, so this start value is always replaced.
  double best = 1e9;
  for (int round = 0; round < rounds; ++round) {
    int runs = 0;
    const std::clock_t start = std::clock();
    double elapsed = 0;
    // Short work is repeated until 20 ms of CPU time have passed, which keeps it above the clock's
    // resolution. The time per run is elapsed / runs: 0.025 s over 50 runs gives 0.5 ms.
    do {
      work();
      ++runs;
      elapsed = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    } while (elapsed < 0.02);
    best = std::min(best, elapsed / runs);
  }
  return best;
}

// Spreads the bits of a hash, so that sums and chains of similar row hashes do not collide easily.
std::uint64_t Mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  return h;
}

// std::hash may differ between standard libraries; checksums are only compared within one run.
std::uint64_t HashText(const std::string& s) { return Mix(std::hash<std::string>()(s)); }

// Checksums of a result: an order-independent one (rows as a multiset) and one that depends
// on the order; only the first `columns` fields count.
struct TChecksum {
  std::size_t Rows = 0;
  std::uint64_t Multiset = 0;
  std::uint64_t Ordered = 0;
  // Multiset is a sum that wraps modulo 2^64 and does not depend on row order. Ordered chains on
  // its previous value, so swapping two rows changes it.
  void Add(const std::string& row) {
    const std::uint64_t h = HashText(row);
    ++Rows;
    Multiset += h;
    Ordered = Mix(Ordered * 1000003u + h);
  }
  // Compares the row count and both sums.
  bool operator==(const TChecksum& o) const = default;
};

// A value as its checksum sees it: kind letter, text, separator.
void AppendKey(std::string& row, char kind, const std::string& text) {
  row += kind;
  row += text;
  row += '|';
}

// A bool is keyed as 'D' with "1" or "0", matching the INTEGER 1 or 0 that SQLite returns for
// `active`. Doubles go through Number on both sides.
std::string ValueKey(const TFieldValue& v) {
  std::string key;
  if (IsNullValue(v)) AppendKey(key, 'N', "");
  else if (const auto* d = std::get_if<double>(&v)) AppendKey(key, 'D', Number(*d));
  else if (const auto* b = std::get_if<bool>(&v)) AppendKey(key, 'D', *b ? "1" : "0");
  else AppendKey(key, 'T', std::get<std::string>(v));
  return key;
}

// Rows are taken in the table's record order; only the first `columns` fields enter each row's
// key.
TChecksum ChecksumOf(const TMemoryTable& t, int columns) {
  TChecksum sum;
  for (const std::uint32_t r : t.RecordIds()) {
    std::string row;
    for (int f = 0; f < columns; ++f) row += ValueKey(t.Column(static_cast<std::size_t>(f)).Value(r));
    sum.Add(row);
  }
  return sum;
}

// The plain nested loop on a prepared evaluation.
void NestedLoop(TSQLEvaluation& ev, TMemoryTable& result) {
  // The nested loop reuses the tables, conditions and WHERE parts that Prepare made in `ev`.
  const auto& loaded = ev.LoadedTables();
  std::vector<const TMemoryTable*> tables;
  std::vector<std::vector<std::uint32_t>> ids;
  for (const auto& t : loaded) {
    tables.push_back(t.Table.get());
    ids.push_back(t.Table->RecordIds());
    // If any table is empty there is no combination, and the result gets no rows.
    if (ids.back().empty()) return;
  }
  std::vector<TConditionCheck> tests;
  // One test per condition of `ev`; Test reads the current record of each table from `recs`.
  for (const auto& c : ev.Conditions()) tests.emplace_back(c, tables, ev.WhereCopy());
  const auto& parts = ev.Parts();
  std::vector<std::uint32_t> recs(loaded.size());
  // Evaluates WHERE part p recursively. An IndexTypeArray entry of 0 names another part, and any
  // other entry names a condition test. AND stops at the first false item and OR at the first true
  // one. Any other operator takes the last item, and a part without items counts as true.
  std::function<bool(int)> part = [&](int p) -> bool {
    const TWherePart& wp = parts[static_cast<std::size_t>(p)];
    if (wp.IndexArray.empty()) return true;
    auto item = [&](std::size_t i) {
      return wp.IndexTypeArray[i] == 0 ? part(wp.IndexArray[i]) : tests[static_cast<std::size_t>(wp.IndexArray[i])].Test(recs.data());
    };
    if (wp.BoolOp == wsAnd) {
      for (std::size_t i = 0; i < wp.IndexArray.size(); ++i)
        if (!item(i)) return false;
      return true;
    }
    if (wp.BoolOp == wsOr) {
      for (std::size_t i = 0; i < wp.IndexArray.size(); ++i)
        if (item(i)) return true;
      return false;
    }
    return item(wp.IndexArray.size() - 1);
  };
  const auto& fields = ev.ResultFields();
  std::vector<std::size_t> pos(loaded.size(), 0);
  for (;;) {
    for (std::size_t t = 0; t < loaded.size(); ++t) recs[t] = ids[t][pos[t]];
    // Part 0 is the root; with no parts every combination is kept.
    if (parts.empty() || part(0)) {
      const std::uint32_t record = result.AppendBlankRecord();
      // Copies every result field, including one appended for ORDER BY, from its table at the
      // current record.
      for (std::size_t f = 0; f < fields.size(); ++f)
        result.CopyCell(record, f, tables[static_cast<std::size_t>(fields[f].TableIndex)]->Column(static_cast<std::size_t>(fields[f].FieldIndex)),
                        recs[static_cast<std::size_t>(fields[f].TableIndex)]);
    }
    // Advances like an odometer, with the last table moving fastest. With sizes 2 and 3, position
    // (0,2) wraps the last one to 0 and carries on to (1,0). After (1,2) both wrap, t reaches 0
    // and the loop ends, after all 2 × 3 combinations.
    std::size_t t = loaded.size();
    while (t > 0 && ++pos[t - 1] == ids[t - 1].size()) pos[--t] = 0;
    if (t == 0) break;
  }
  // Keeps the first of equal rows, keyed by all fields; on a repeat the row is deleted instead of
  // moving on with Next.
  if (ev.Distinct()) {
    std::unordered_set<std::string> seen;
    result.First();
    while (!result.Eof()) {
      std::string row;
      for (std::size_t f = 0; f < result.FieldCount(); ++f) row += ValueKey(result.Value(f));
      if (seen.insert(row).second) result.Next();
      else result.Delete();
    }
  }
  result.First();
}

// A statement that fails to prepare ends the whole program. Each timed run steps through all rows,
// reads every column by its type and resets the statement, so the next run starts over.
TChecksum RunSqlite(sqlite3* db, const char* sql, double& seconds, int rounds) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "SQLite: %s\n", sqlite3_errmsg(db));
    std::exit(1);
  }
  const int columns = sqlite3_column_count(stmt);
  double sink = 0;
  seconds = BestSeconds(rounds, [&] {
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      for (int c = 0; c < columns; ++c) {
        switch (sqlite3_column_type(stmt, c)) {
          case SQLITE_FLOAT: sink += sqlite3_column_double(stmt, c); break;
          case SQLITE_INTEGER: sink += static_cast<double>(sqlite3_column_int64(stmt, c)); break;
          case SQLITE_TEXT: sink += sqlite3_column_bytes(stmt, c); break;
          default: break;
        }
      }
    }
    sqlite3_reset(stmt);
  });
  // `sink` cannot be negative, since every value read here is at least zero; the test only makes
  // the sum used.
  if (sink < 0) std::printf(" ");
  // The timed runs left the statement reset, so one more pass collects the rows for the checksum.
  // INTEGER is keyed with to_string to match our bools, and FLOAT with Number to match our
  // doubles.
  TChecksum sum;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    std::string row;
    for (int c = 0; c < columns; ++c) {
      switch (sqlite3_column_type(stmt, c)) {
        case SQLITE_NULL: AppendKey(row, 'N', ""); break;
        case SQLITE_FLOAT: AppendKey(row, 'D', Number(sqlite3_column_double(stmt, c))); break;
        case SQLITE_INTEGER: AppendKey(row, 'D', std::to_string(sqlite3_column_int64(stmt, c))); break;
        default: AppendKey(row, 'T', reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))); break;
      }
    }
    sum.Add(row);
  }
  sqlite3_finalize(stmt);
  return sum;
}

}  // namespace

int main(int argc, char** argv) {
  // A random number in the folder name keeps runs that happen at the same time apart.
  const auto folder = std::filesystem::temp_directory_path() / ("zindora_sql_bench_" + std::to_string(std::random_device()()));
  const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
  const std::vector<int> sizes = quick ? std::vector<int>{100, 1000} : std::vector<int>{100, 1000, 5000};
  // Join 2 at 5,000 rows (2.5e7 combinations) still runs; join 3 at 1,000 rows (1e9) is
  // extrapolated from its run at 100 rows.
  constexpr double NestedLimit = 3e7;  // combinations the nested loop is run for
  const TFormatSettings format;
  bool allSame = true;

  std::printf("SQL evaluation against the plain nested loop and SQLite %s in memory (CPU ms, best of rounds)\n",
              sqlite3_libversion());
  std::printf("Goals at 5000 x 5000: equality joins ours/sqlite <= 2 and nested/ours >= 50; the \"<\" join nested/ours >= 1\n\n");
  std::printf("%-10s %6s %9s %10s %10s %11s %10s %12s %12s\n", "query", "rows", "result", "ours", "ours+load",
              "nested", "sqlite", "nested/ours", "ours/sqlite");

  // Each query's last measured cost per combination; the sizes ascend, so an extrapolation uses
  // the largest size that ran.
  std::vector<double> nestedCostPerCombination(Queries().size(), 0);
  for (const int n : sizes) {
    const auto dir = folder / std::to_string(n);
    std::filesystem::create_directories(dir);
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    const char* names[] = {"a", "b", "c"};
    for (int t = 0; t < 3; ++t) {
      // Seeds n*10 + t give the three tables of one size different rows.
      const auto rows = MakeRows(n, static_cast<std::uint32_t>(n * 10 + t));
      WriteTableFile(dir / (std::string(names[t]) + ".ptf"), rows);
      LoadSqlite(db, names[t], rows);
    }
    const std::string prefix = dir.string() + "/";

    const auto queries = Queries();
    for (std::size_t q = 0; q < queries.size(); ++q) {
      const TQuery& query = queries[q];
      TSQLInfo info;
      query.Describe(info);
      // For example, join 3 at 100 rows gives 100^3 = 1e6 combinations.
      const double combinations = std::pow(static_cast<double>(n), query.TableCount);
      // Above 1e7 combinations 2 rounds, above 1e5 3 rounds, otherwise 7; 1000 × 1000 = 1e6 gives
      // 3.
      const int rounds = combinations > 1e7 ? 2 : (combinations > 1e5 ? 3 : 7);

      // Ours: rows of a prepared evaluation; then the whole evaluation.
      TMemoryTable result;
      TSQLEvaluation ev(info, prefix, format, nullptr);
      ev.Prepare(result);
      // An untimed first fill gives the checksums. oursSum covers the selected columns for SQLite;
      // oursAll covers every field, including an appended ORDER BY field, for the ordered
      // comparison with the nested loop.
      ev.FillRows(result);
      const TChecksum oursSum = ChecksumOf(result, query.Columns);
      const TChecksum oursAll = ChecksumOf(result, static_cast<int>(result.FieldCount()));
      const std::size_t resultRows = result.RecordCount();
      // Emptying and refilling reuses the prepared evaluation, so loading is not timed; `whole`
      // below evaluates from the table files each time.
      const double ours = BestSeconds(rounds, [&] {
        result.EmptyDataSet();
        ev.FillRows(result);
      });
      const double whole = BestSeconds(rounds, [&] {
        TMemoryTable again;
        EvaluateSQLDescription(info, prefix, format, nullptr, again);
      });

      // The nested loop, where it can run.
      double nested = 0;
      bool extrapolated = false;
      if (combinations <= NestedLimit) {
        TMemoryTable nestedResult;
        TSQLEvaluation nestedEv(info, prefix, format, nullptr);
        nestedEv.Prepare(nestedResult);
        NestedLoop(nestedEv, nestedResult);
        // The checksums compare the row order as well, so a difference in order alone is reported.
        if (!(ChecksumOf(nestedResult, static_cast<int>(nestedResult.FieldCount())) == oursAll)) {
          std::printf("  %s %d: rows or order differ from the nested loop\n", query.Name, n);
          allSame = false;
        }
        // Above 1e6 combinations the nested loop gets a single round.
        nested = BestSeconds(combinations > 1e6 ? 1 : rounds, [&] {
          nestedResult.EmptyDataSet();
          NestedLoop(nestedEv, nestedResult);
        });
        nestedCostPerCombination[q] = nested / combinations;
      } else {
        // For example, join 3 at 1,000 rows is the cost per combination measured at 100 rows times
        // 1e9.
        nested = nestedCostPerCombination[q] * combinations;
        extrapolated = true;
      }

      double lite = 0;
      const TChecksum liteSum = RunSqlite(db, query.Sql, lite, rounds);
      // SQLite's rows are compared only by count and as a multiset, not by order.
      if (liteSum.Rows != oursSum.Rows || liteSum.Multiset != oursSum.Multiset) {
        std::printf("  %s %d: rows differ from SQLite (%zu against %zu)\n", query.Name, n, oursSum.Rows, liteSum.Rows);
        allSame = false;
      }

      char nestedText[32];
      // "~" marks an extrapolated time.
      std::snprintf(nestedText, sizeof nestedText, "%s%.3f", extrapolated ? "~" : "", nested * 1000);
      std::printf("%-10s %6d %9zu %10.3f %10.3f %11s %10.3f %12.1f %12.2f\n", query.Name, n, resultRows, ours * 1000,
                  whole * 1000, nestedText, lite * 1000, ours > 0 ? nested / ours : 0, lite > 0 ? ours / lite : 0);
    }
    sqlite3_close(db);
  }
  std::error_code ec;
  // The error code keeps a failed removal from throwing.
  std::filesystem::remove_all(folder, ec);
  std::printf("\n%s\n", allSame ? "All results agree with the nested loop and with SQLite." : "RESULTS DIFFER");
  return allSame ? 0 : 1;
}

/*
 * Runs the query command. A TProjectSession opens the project as the editor does, and the page is
 * opened through its commands when the page list does not hold it yet. The data source found among
 * the page's components then has its table printed: a header of field names, then PrintRecords.
 * Each failing step writes one line to err and returns 1. Errors the session's UI port collected
 * turn the status to 1 even after a full printout.
 */
#include "cli/query_command.h"

#include "cli/commands.h"
#include "cli/project_session.h"
#include "cli/table_command.h"
#include "core/data/data_source.h"
#include "core/model/html_window.h"

namespace zindora::cli {

namespace {

// The data source of that name among the page's components, template copies included.
TWDataSource* FindDataSource(const TWHTMLWindow& page, const std::string& name) {
  // The first component whose dynamic type is TWDataSource and whose WName equals the name byte
  // for byte is returned.
  for (const auto& component : page.PageComponents)
    if (auto* source = dynamic_cast<TWDataSource*>(component.get()); source && source->WName == name) return source;
  return nullptr;
}

}  // namespace

int Query(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 3) return Usage(err);
  const std::string& projectFile = args[0];
  const std::string& pageName = args[1];
  const std::string& sourceName = args[2];

  TProjectSession session(err, projectFile);
  if (!session.Open()) {
    err << projectFile << ": the project cannot be opened\n";
    return 1;
  }
  TPrjInfo& project = session.Project();
  // PageInfoList holds every page the project has, PageList only the opened ones. So an unknown
  // page fails here, and a known but closed one is opened first.
  if (!project.PageInfoList.Find(pageName)) {
    err << projectFile << ": the project has no page " << pageName << "\n";
    return 1;
  }
  if (!project.PageList.Find(pageName)) session.Commands().OpenPageFromList(pageName);
  const TWHTMLWindow* page = project.PageList.Find(pageName);
  if (!page) {
    err << projectFile << ": the page " << pageName << " cannot be opened\n";
    return 1;
  }
  const TWDataSource* source = FindDataSource(*page, sourceName);
  if (!source) {
    err << projectFile << ": the page " << pageName << " has no data source " << sourceName << "\n";
    return 1;
  }

  const TMemoryTable& table = *source->WDataSet;
  // A source whose table could not be read has nothing to print: that is a failure, not an
  // empty table.
  if (source->TableMode() && !table.Active()) {
    err << projectFile << ": the table " << source->WTable << " of the data source " << sourceName
        << " cannot be read\n";
    return 1;
  }
  // Outside table mode an inactive table is not an error: the output is one empty line and no
  // records.
  if (table.Active()) {
    for (std::size_t f = 0; f < table.FieldCount(); ++f) out << (f > 0 ? "\t" : "") << table.FieldDefOf(f).Name;
  }
  out << '\n';
  PrintRecords(table, out);
  for (const std::string& error : session.Errors()) err << projectFile << ": not done: " << error << "\n";
  return session.Errors().empty() ? 0 : 1;
}

}  // namespace zindora::cli

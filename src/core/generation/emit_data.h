#pragma once
#include "core/generation/build_state.h"

namespace zindora {

class TWDataSource;
class TWObject;

// The data source and the data table: their declarations in the page script, the client query
// script and the table files on the copy list, their query calls and answer functions. A data
// source emits when it has a database; a data table when its source's database has a folder.
void EmitDataSource(TWObject& component, TBuildState& build);
void EmitDataTable(TWObject& component, TBuildState& build);

// The statement a query of `source` runs, as the query call writes it: "publicSQL.query(...)"
// with the answer function `name` + "Init". Empty when the source has neither table nor
// statement.
std::string QueryCall(const TWDataSource& source, const std::string& name);

// The client query script in the page head and on the copy list (once per page), and the table
// files the source's query reads on the copy list. A table name that is not a plain file name is
// never copied.
void AddClientScriptAndTables(const TWDataSource& source, TBuildState& build);

}  // namespace zindora

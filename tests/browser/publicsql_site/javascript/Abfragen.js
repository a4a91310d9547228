// A page that uses the client query script as the built pages do: the script cache off, the
// table path set by the load function, queries chained through their answer functions, and a
// data table filled by its answer function. Then it runs every statement of `cases`
// (javascript/cases.js) and keeps the answers in `answers` for the browser check.
publicSQL.setTableCache(false);
var dataSourceList = new Object();
dataSourceList["Datenquelle1"] = new Object();
dataSourceList["Datenquelle1"]["Data"] = new Array();

// A page global named like the variable of a table file keeps its value.
var termine = "bleibt";

var answers = [];
var finished = false;
var nextCase = 0;

function onloadFunction()	{
  publicSQL.tablePath = "ptf/verein/";
  publicSQL.query("SELECT mitglieder.Name, mannschaften.Liga FROM mitglieder, mannschaften WHERE mitglieder.Mannschaft = mannschaften.Name ORDER BY mannschaften.Liga DESC", "Datenquelle1Init");
}

function Datenquelle1Init(t) {
  var i, j;
  for (i=0; i<t.length; i++) {
    dataSourceList["Datenquelle1"]["Data"][i] = t[i].slice();
  }
  publicSQL.query("SELECT Name, Ort, Beitrag, Aktiv FROM mitglieder", "Tabelle1Init");
}

function Tabelle1Init(t) {
  var i,j;
  var s;
  var newTR, newTD, newTDText;
  publicSQL.htmlTableDelete("Tabelle1");
  for (i=0; i<t.length; i++) {
    newTR = document.getElementById("Tabelle1").insertRow(i);
    for (j=0; j<t[i].length; j++) {
      newTD = document.createElement("td");
      if ((typeof t[i][j] == "object")	&& (t[i][j] == null))	{
        s = publicSQL.nullValue;
      } else if (typeof t[i][j] == "boolean") {
        s = (t[i][j] == true) ? "Ja" : "Nein";
      } else {
        s = t[i][j];
      }
      newTDtext = document.createTextNode(s);
      newTD.appendChild(newTDtext);
      newTR.appendChild(newTD);
    }
  }
  runNextCase();
}

function runNextCase() {
  if (nextCase < cases.length) {
    publicSQL.tablePath = "ptf/" + cases[nextCase].database + "/";
    nextCase++;
    publicSQL.query(cases[nextCase - 1].sql, "caseAnswer");
  } else {
    finished = true;
  }
}

function caseAnswer(t) {
  answers.push(t);
  runNextCase();
}

publicSQL.setTableCache(false);
var dataSourceList = new Object();
var ActiveDataMenuItem = "";

dataSourceList["Alle"] = new Object();
dataSourceList["Alle"]["DataViewObjects"] = new Object();
dataSourceList["Alle"]["DataViewObjects"]["Liste"] = "DataTable";
dataSourceList["Alle"]["Data"] = new Array();

dataSourceList["Bonner"] = new Object();
dataSourceList["Bonner"]["DataViewObjects"] = new Object();
dataSourceList["Bonner"]["Data"] = new Array();


function AlleInit(t) {
  var i, j;
  for (i=0; i<t.length; i++) {
    dataSourceList["Alle"]["Data"][i] = t[i].slice();
  }
  publicSQL.query('SELECT kunden.Name FROM kunden WHERE kunden.Ort = \'Bonn\'', "BonnerInit");
}

function BonnerInit(t) {
  var i, j;
  for (i=0; i<t.length; i++) {
    dataSourceList["Bonner"]["Data"][i] = t[i].slice();
  }
  publicSQL.query("SELECT Name, Aktiv FROM kunden", "ListeInit");
}

function ListeInit(t) {
  var i,j;
  var s;
  var newTR, newTD, newTDText;
  publicSQL.htmlTableDelete("Liste");
  for (i=0; i<t.length; i++) {
    newTR = document.getElementById("Liste").insertRow(i);
    for (j=0; j<t[i].length; j++) {
      newTD = document.createElement("td");
      if ((typeof t[i][j] == "object")	&& (t[i][j] == null))	{
        s = publicSQL.nullValue;
      } else if (typeof t[i][j] == "boolean") {
        s = (t[i][j] == true) ? "ja \"wahr\"" : "nein";
      } else {
        s = t[i][j];
      }
      newTDtext = document.createTextNode(s);
      newTD.appendChild(newTDtext);
      newTR.appendChild(newTD);
    }
  }
}


function onloadFunction()	{
  publicSQL.tablePath = "ptf/";
  publicSQL.query("SELECT Name, Aktiv FROM kunden", "AlleInit");
}

var dataViewList = new Object();
var afterLoad = true;
publicSQL.setTableCache(false);
var dataSourceList = new Object();
var ActiveDataMenuItem = "";

dataSourceList["Alle"] = new Object();
dataSourceList["Alle"]["DataViewObjects"] = new Object();
dataSourceList["Alle"]["DataViewObjects"]["Orte"] = "DataListBox";
dataSourceList["Alle"]["DataViewObjects"]["Kunde"] = "DataLabel";
dataSourceList["Alle"]["Data"] = new Array();

dataViewList["Orte"] = new Object();
dataViewList["Orte"]["DataViewType"] = "DataListBox";
dataViewList["Orte"]["DataSource"] = "Alle";
dataViewList["Orte"]["MaskHTML"] = true;
dataViewList["Orte"]["TrueText"] = "Ja";
dataViewList["Orte"]["FalseText"] = "Nein";
dataViewList["Orte"]["NextDataObjectList"] = new Object();
dataViewList["Orte"]["NextDataObjectList"]["Kunde"] = "DataLabel";
dataViewList["Orte"]["DataField"] = "Ort";
dataViewList["Orte"]["DataType"] = "WideString";
dataViewList["Orte"]["ItemIndex"] = 1;
dataViewList["Orte"]["FieldValue"] = "Mainz";
dataViewList["Orte"]["Filter"] = new Object();
dataViewList["Orte"]["Unique"] = true;
dataViewList["Orte"]["Sorted"] = true;
dataViewList["Orte"]["AscendingOrder"] = true;

dataViewList["Kunde"] = new Object();
dataViewList["Kunde"]["DataViewType"] = "DataLabel";
dataViewList["Kunde"]["DataSource"] = "Alle";
dataViewList["Kunde"]["MaskHTML"] = true;
dataViewList["Kunde"]["TrueText"] = "Ja";
dataViewList["Kunde"]["FalseText"] = "Nein";
dataViewList["Kunde"]["NextDataObjectList"] = new Object();
dataViewList["Kunde"]["DataField"] = "Name";
dataViewList["Kunde"]["DataType"] = "WideString";
dataViewList["Kunde"]["FieldValue"] = "Abel";
dataViewList["Kunde"]["Filter"] = new Object();
dataViewList["Kunde"]["Filter"]["Orte"] = new Object();
dataViewList["Kunde"]["Filter"]["Orte"]["Index"] = 1;
dataViewList["Kunde"]["Filter"]["Orte"]["Value"] = "Mainz";


function HTMLToText(h) {
  var d = document.createElement("div");
  d.innerHTML = h;
  return d.innerText;
}

function dataListBoxSetData(n) {
  var v = dataViewList[n];
  var d = dataSourceList[v["DataSource"]]["Data"];
  var idx = d.length > 0 ? d[0].indexOf(v["DataField"]) : -1;
  var values = new Array();
  var i, p, f, x, ok;
  for (i = 1; i < d.length; i++) {
    ok = true;
    for (p in v["Filter"]) {
      f = v["Filter"][p];
      x = d[i][f["Index"]];
      if (x === null) {
        switch (dataViewList[p] ? dataViewList[p]["DataType"] : "") {
          case "Float": x = 0; break;
          case "Boolean": x = false; break;
          default: x = "[NULL]";
        }
      }
      if (x != f["Value"]) { ok = false; break; }
    }
    if (ok) {
      x = idx < 0 ? null : d[i][idx];
      values.push(x === null ? "[NULL]" : x);
    }
  }
  function display(x) {
    return x === true ? v["TrueText"] : x === false ? v["FalseText"] : String(x);
  }
  if (v["Unique"]) {
    var kept = new Array();
    for (i = 0; i < values.length; i++) if (kept.indexOf(values[i]) < 0) kept.push(values[i]);
    values = kept;
  }
  if (v["Sorted"]) values.sort();
  if (!v["AscendingOrder"]) values.reverse();
  var e = document.getElementById(n);
  while (e.options.length > 0) e.remove(0);
  for (i = 0; i < values.length; i++) {
    var o = document.createElement("option");
    o.value = values[i];
    if (v["MaskHTML"]) o.innerText = display(values[i]); else o.innerHTML = HTMLToText(display(values[i]));
    e.appendChild(o);
  }
  function matches(j) {
    return values[j] == v["FieldValue"] || (v["DataType"] == "Boolean" && e.options[j].text == v["FieldValue"]);
  }
  var k = v["ItemIndex"];
  if (k >= 0 && k < values.length && matches(k)) {
    e.selectedIndex = k;
    return;
  }
  if (values.length == 0) {
    v["ItemIndex"] = -1;
    return;
  }
  var s = 0;
  if (afterLoad) for (i = 1; i < values.length; i++) if (matches(i)) { s = i; break; }
  e.selectedIndex = s;
  v["ItemIndex"] = s;
  v["FieldValue"] = e.options[s].text;
}

function dataViewSetNextFilter(dlbName, prevArray)  {
	var i, j;
	var newArray = new Array();
	var doName;
  var dobj;
	for (doName in dataViewList[dlbName]["NextDataObjectList"]) {     
	  for (i=0; i<prevArray.length; i++)	{
		  newArray[i] = prevArray[i];
    }			
		newArray[newArray.length] = dlbName;									
		for (i=0; i<newArray.length; i++)	{
      switch (dataViewList[newArray[i]]["DataViewType"])	{
        case "DataListBox":
          dobj = document.getElementById(newArray[i]);
          dataViewList[doName]["Filter"][newArray[i]]["Value"] = dobj.options[dobj.selectedIndex].value;	
          break;
        case "DataRadioGroup":
          j = 0;
          while (j<document.getElementsByName(newArray[i]).length) {
            if (document.getElementsByName(newArray[i])[j].checked == true) {
              dataViewList[doName]["Filter"][newArray[i]]["Value"] = document.getElementsByName(newArray[i])[j].value;
              j = document.getElementsByName(newArray[i]).length;
            };
            j++;
          };
          break;
        case "DataMenuItem":
          dataViewList[doName]["Filter"][newArray[i]]["Value"] = dataViewList[newArray[i]]["FieldValue"];	
          break;
      }
    }
    dataViewList[doName]["ItemIndex"] = 0;
    switch (dataViewList[doName]["DataViewType"])	{
      case "DataListBox":
 	      dataListBoxSetData(doName);   	
 	      dataViewSetNextFilter(doName, newArray);				
        break;
      case "DataRadioGroup":
 	      dataRadioGroupSetData(doName);   	
 	      dataViewSetNextFilter(doName, newArray);				
        break;
      case "DataLabel":
 	      dataLabelSetData(doName);   	
 	      dataViewSetNextFilter(doName, newArray);				
        break;
      case "DataMemo":
 	      dataMemoSetData(doName);   	
 	      dataViewSetNextFilter(doName, newArray);				
        break;
      case "DataBarChart":
 	      dataBarChartSetData(doName);   	
 	      dataViewSetNextFilter(doName, newArray);				
        break;
      case "DataMenuItem":
 	      dataViewSetNextFilter(doName, newArray);				
        break;
    }
	}
}

function dataViewChange(dlbName) {
  var doName;
  dataViewSetNextFilter(dlbName, []);
}

function dataLabelSetData(n) {
  var v = dataViewList[n];
  var d = dataSourceList[v["DataSource"]]["Data"];
  var idx = d.length > 0 ? d[0].indexOf(v["DataField"]) : -1;
  var values = new Array();
  var i, p, f, x, ok;
  for (i = 1; i < d.length; i++) {
    ok = true;
    for (p in v["Filter"]) {
      f = v["Filter"][p];
      x = d[i][f["Index"]];
      if (x === null) {
        switch (dataViewList[p] ? dataViewList[p]["DataType"] : "") {
          case "Float": x = 0; break;
          case "Boolean": x = false; break;
          default: x = "[NULL]";
        }
      }
      if (x != f["Value"]) { ok = false; break; }
    }
    if (ok) {
      x = idx < 0 ? null : d[i][idx];
      values.push(x === null ? "[NULL]" : x);
    }
  }
  function display(x) {
    return x === true ? v["TrueText"] : x === false ? v["FalseText"] : String(x);
  }
  var t = values.length > 0 ? display(values[0]) : "";
  v["FieldValue"] = t;
  t = t.replace(/  /g, " \u00A0");
  var e = document.getElementById(n);
  if (v["MaskHTML"]) e.innerText = t; else e.innerHTML = t;
}

function AlleInit(t) {
  var i, j;
  for (i=0; i<t.length; i++) {
    dataSourceList["Alle"]["Data"][i] = t[i].slice();
  }
  lastCallback();
}

function lastCallback() {
  dataListBoxSetData("Orte");
  dataLabelSetData("Kunde");
  afterLoad = false;
}

function onloadFunction()	{
  publicSQL.tablePath = "ptf/";
  publicSQL.query("SELECT Name, Ort, Aktiv FROM kunden", "AlleInit");
}

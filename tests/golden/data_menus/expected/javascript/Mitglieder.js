var dataViewList = new Object();
var afterLoad = true;
publicSQL.setTableCache(false);
var dataSourceList = new Object();
var ActiveDataMenuItem = "Mitglied";

dataSourceList["Alle"] = new Object();
dataSourceList["Alle"]["DataViewObjects"] = new Object();
dataSourceList["Alle"]["DataViewObjects"]["Mitglied"] = "DataMenuItem";
dataSourceList["Alle"]["DataViewObjects"]["Wohnort"] = "DataLabel";
dataSourceList["Alle"]["Data"] = new Array();

dataViewList["Mitglied"] = new Object();
dataViewList["Mitglied"]["DataViewType"] = "DataMenuItem";
dataViewList["Mitglied"]["DataSource"] = "Alle";
dataViewList["Mitglied"]["TrueText"] = "Ja";
dataViewList["Mitglied"]["FalseText"] = "Nein";
dataViewList["Mitglied"]["NextDataObjectList"] = new Object();
dataViewList["Mitglied"]["NextDataObjectList"]["Wohnort"] = "DataLabel";
dataViewList["Mitglied"]["DataField"] = "Name";
dataViewList["Mitglied"]["DataType"] = "WideString";
dataViewList["Mitglied"]["ItemIndex"] = 0;
dataViewList["Mitglied"]["FieldValue"] = "1";
dataViewList["Mitglied"]["Filter"] = new Object();
dataViewList["Mitglied"]["Unique"] = true;
dataViewList["Mitglied"]["Sorted"] = false;
dataViewList["Mitglied"]["AscendingOrder"] = true;
dataViewList["Mitglied"]["MenuText"] = "Name";
dataViewList["Mitglied"]["ForbiddenChars"] = ":/\\.,;";
dataViewList["Mitglied"]["AllowedChars"] = "";
dataViewList["Mitglied"]["MaxLength"] = 32;

dataViewList["Wohnort"] = new Object();
dataViewList["Wohnort"]["DataViewType"] = "DataLabel";
dataViewList["Wohnort"]["DataSource"] = "Alle";
dataViewList["Wohnort"]["MaskHTML"] = true;
dataViewList["Wohnort"]["TrueText"] = "Ja";
dataViewList["Wohnort"]["FalseText"] = "Nein";
dataViewList["Wohnort"]["NextDataObjectList"] = new Object();
dataViewList["Wohnort"]["DataField"] = "Ort";
dataViewList["Wohnort"]["DataType"] = "WideString";
dataViewList["Wohnort"]["FieldValue"] = "Bonn";
dataViewList["Wohnort"]["Filter"] = new Object();
dataViewList["Wohnort"]["Filter"]["Mitglied"] = new Object();
dataViewList["Wohnort"]["Filter"]["Mitglied"]["Index"] = 0;
dataViewList["Wohnort"]["Filter"]["Mitglied"]["Value"] = 1;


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

function editParameters()	{
	var i;
	var idx;
	var s;
	var paramValues = new Array();
	var paramTypeValues = new Array();
	var query;
	var params;
	var pair;
	var dmi;
	var fieldName, fieldName2;
	var dmiNames = new Array();


	query = window.location.search.substring(1);
 	params = query.split("&");
	i = params.length-1;
  while (i >= 0) {
		pair = params[i].split("=");
		if ((pair.length != 2) || (pair[0] != "field" + i.toString())) return;
		paramValues.push(decodeURIComponent(pair[1]));
		i--;
	}

	dmiNames.push("Mitglied");
	if (paramValues.length > 0)	{
		dataViewList["Mitglied"]["FieldValue"] = paramValues[0];
		i = 1;
		for (fieldName in dataViewList["Mitglied"]["Filter"])    {
			if (i >= paramValues.length) return;
			dmiNames.push(fieldName);
			i++;
		}
	}
	if (paramValues.length != dmiNames.length) return;

	for (i=0; i<dmiNames.length; i++)	{
		dmi = dataViewList[dmiNames[i]];
		if (paramValues[i].length > parseInt(dmi["MaxLength"])) return;
		j = 0;
		if (dmi["ForbiddenChars"] != "")  {
			while (j < dmi["ForbiddenChars"].length)	{
				if (paramValues[i].indexOf(dmi["ForbiddenChars"][j]) != -1) return;
				j++;
			}
		} else if (dmi["AllowedChars"] != "")	{
			while (j < paramValues[i].length)	{
				if (dmi["AllowedChars"].indexOf(paramValues[i][j]) <= -1) return;
				j++;
			}
		}
	}

	for (i=0; i<paramValues.length; i++)	{
		switch (dataViewList[dmiNames[i]]["DataType"])	{
		  case "WideString":
		  	paramTypeValues[i] = paramValues[i];
	    	break;
	    case "Float":
				paramValues[i] = paramValues[i].replace(",",".");
				if (isNaN(Number(paramValues[i]))) return false;
				paramTypeValues[i] = parseFloat(paramValues[i]);
	  		break;
	  	case "Boolean":
				if (paramValues[i] == dataViewList[dmiNames[i]]["TrueText"]) {
					paramTypeValues[i] = true;
				} else if (paramValues[i] == dataViewList[dmiNames[i]]["FalseText"])	{
					paramTypeValues[i] = false;
				} else {
					return;
				}
	  		break;
	    default:
				return;
				break;
		}
	}

	for (i=0; i<dmiNames.length; i++)	{
		dmi = dataViewList[dmiNames[i]];
		dmi["FieldValue"] = paramValues[i];
		// alert("dmi[FieldValue] = " + dmi["FieldValue"]);
		for (fieldName in dmi["Filter"])    {
			idx = dmiNames.indexOf(fieldName);
			if (idx == -1) return;
			dmi["Filter"][fieldName]["Value"] = paramValues[idx];
		}
	}

	for (fieldName in dataViewList)    {
		for (fieldName2 in dataViewList[fieldName]["Filter"])	{
			i = 0;
			while (i < dmiNames.length)  {
				if (fieldName2 == dmiNames[i])	{
					dataViewList[fieldName]["Filter"][fieldName2]["Value"] = paramValues[i];
				}
				i++;
			}
		}
	}

	dataViewChange(ActiveDataMenuItem);

}
function AlleInit(t) {
  var i, j;
  for (i=0; i<t.length; i++) {
    dataSourceList["Alle"]["Data"][i] = t[i].slice();
  }
  lastCallback();
}

function lastCallback() {
  editParameters();
  dataLabelSetData("Wohnort");
  afterLoad = false;
}

function onloadFunction()	{
  publicSQL.tablePath = "ptf/";
  publicSQL.query("SELECT Nr, Name, Ort FROM mitglieder", "AlleInit");
}

var dataViewList = new Object();
var afterLoad = true;
publicSQL.setTableCache(false);
var dataSourceList = new Object();
var ActiveDataMenuItem = "";

dataSourceList["Ergebnisse"] = new Object();
dataSourceList["Ergebnisse"]["DataViewObjects"] = new Object();
dataSourceList["Ergebnisse"]["DataViewObjects"]["Saisons"] = "DataListBox";
dataSourceList["Ergebnisse"]["DataViewObjects"]["Punkte"] = "DataBarChart";
dataSourceList["Ergebnisse"]["Data"] = new Array();

dataViewList["Saisons"] = new Object();
dataViewList["Saisons"]["DataViewType"] = "DataListBox";
dataViewList["Saisons"]["DataSource"] = "Ergebnisse";
dataViewList["Saisons"]["MaskHTML"] = true;
dataViewList["Saisons"]["TrueText"] = "Ja";
dataViewList["Saisons"]["FalseText"] = "Nein";
dataViewList["Saisons"]["NextDataObjectList"] = new Object();
dataViewList["Saisons"]["NextDataObjectList"]["Punkte"] = "DataBarChart";
dataViewList["Saisons"]["DataField"] = "Saison";
dataViewList["Saisons"]["DataType"] = "WideString";
dataViewList["Saisons"]["ItemIndex"] = 0;
dataViewList["Saisons"]["FieldValue"] = "2023";
dataViewList["Saisons"]["Filter"] = new Object();
dataViewList["Saisons"]["Unique"] = true;
dataViewList["Saisons"]["Sorted"] = true;
dataViewList["Saisons"]["AscendingOrder"] = true;

dataViewList["Punkte"] = new Object();
dataViewList["Punkte"]["DataViewType"] = "DataBarChart";
dataViewList["Punkte"]["DataSource"] = "Ergebnisse";
dataViewList["Punkte"]["MaskHTML"] = true;
dataViewList["Punkte"]["TrueText"] = "Ja";
dataViewList["Punkte"]["FalseText"] = "Nein";
dataViewList["Punkte"]["NextDataObjectList"] = new Object();
dataViewList["Punkte"]["NameDataField"] = "Mannschaft";
dataViewList["Punkte"]["NameDataType"] = "WideString";
dataViewList["Punkte"]["ValueDataField"] = "Punkte";
dataViewList["Punkte"]["ValueDataType"] = "Number";
dataViewList["Punkte"]["ColorDataField"] = "";
dataViewList["Punkte"]["ColorDataType"] = "WideString";
dataViewList["Punkte"]["BarColors"] = new Array("#0000FF", "#FF0000", "#008000", "#800080", "#A6CAF0", "#FF00FF", "#FFFF00", "#800000");
dataViewList["Punkte"]["Filter"] = new Object();
dataViewList["Punkte"]["Filter"]["Saisons"] = new Object();
dataViewList["Punkte"]["Filter"]["Saisons"]["Index"] = 0;
dataViewList["Punkte"]["Filter"]["Saisons"]["Value"] = "2023";
dataViewList["Punkte"]["BackgroundColor"] = "#FFFBF0";
dataViewList["Punkte"]["TextColor"] = "#000000";
dataViewList["Punkte"]["HAlign"] = "Center"
dataViewList["Punkte"]["VerticalBars"] = true;
dataViewList["Punkte"]["AxisVisible"] = true;
dataViewList["Punkte"]["AxisLabels"] = true;
dataViewList["Punkte"]["HeaderText"] = "Punkte \"je\" Saison";
dataViewList["Punkte"]["FooterText"] = "";
dataViewList["Punkte"]["StepWidth"] = 0;
dataViewList["Punkte"]["StepLineColor"] = "#808080";
dataViewList["Punkte"]["ValueToBar"] = true;
dataViewList["Punkte"]["ValueToBarVertical"] = false;
dataViewList["Punkte"]["Width"] = 300;
dataViewList["Punkte"]["Height"] = 200;
dataViewList["Punkte"]["BarDistance"] = 0;
dataViewList["Punkte"]["BarWidth"] = 20;
dataViewList["Punkte"]["DrawAreaMargin"] = 10;
dataViewList["Punkte"]["Legend"] = true;
dataViewList["Punkte"]["LegendAlign"] = "Right";
dataViewList["Punkte"]["LegendBackgroundColor"] = "#FFFFFF";
dataViewList["Punkte"]["FontHeight"] = 12;
 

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

function dataBarChartSetData(n) {
  var v = dataViewList[n];
  var d = dataSourceList[v["DataSource"]]["Data"];
  var cv = document.getElementById(n);
  var ctx = cv.getContext("2d");
  var FH = v["FontHeight"];
  var M = v["DrawAreaMargin"];
  var r3 = Math.round(FH / 3);
  var c3 = Math.ceil(FH / 3);
  var head = d.length > 0 ? d[0] : new Array();
  var nameIdx = head.indexOf(v["NameDataField"]);
  var valueIdx = head.indexOf(v["ValueDataField"]);
  var colorIdx = v["ColorDataField"] == "" ? -1 : head.indexOf(v["ColorDataField"]);
  var barColors = v["BarColors"] ? v["BarColors"] : new Array();
  var names = new Array();
  var values = new Array();
  var colors = new Array();
  var i, j, p, f, x, y, h, ok;
  function width(t) {
    return ctx.measureText(t).width;
  }
  function zeros(k) {
    var z = "";
    while (z.length < k) z += "0";
    return z;
  }
  function display(x) {
    return x === true ? v["TrueText"] : x === false ? v["FalseText"] : String(x);
  }
  for (i = 1; i < d.length && nameIdx >= 0 && valueIdx >= 0; i++) {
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
    if (!ok) continue;
    x = d[i][nameIdx];
    x = x === null ? "[NULL]" : display(x);
    names.push(v["MaskHTML"] ? x : HTMLToText(x));
    x = d[i][valueIdx];
    x = x === null ? 0 : Number(x);
    values.push(isNaN(x) ? 0 : x);
    if (colorIdx < 0) {
      colors.push(barColors.length > 0 ? barColors[(names.length - 1) % barColors.length] : "#000000");
    } else {
      x = d[i][colorIdx];
      if (x === null) {
        colors.push("#000000");
      } else if (v["ColorDataType"] == "Float") {
        x = "000000" + (Math.round(Number(x)) >>> 0).toString(16);
        x = x.substr(x.length - 6);
        colors.push("#" + x.substr(4, 2) + x.substr(2, 2) + x.substr(0, 2));
      } else {
        x = String(x);
        colors.push(x.charAt(0) == "#" ? x : "#" + x);
      }
    }
  }
  var count = names.length;
  var plotted = values;
  var valueTexts = new Array();
  var nameW = new Array();
  var valW = new Array();
  var maxNameW = 0;
  var maximum = 0;
  for (i = 0; i < count; i++) {
    valueTexts.push(String(values[i]));
    maximum = Math.max(maximum, plotted[i]);
    valW.push(width(valueTexts[i]));
    nameW.push(width(names[i]));
    maxNameW = Math.max(maxNameW, nameW[i]);
  }
  var align = v["LegendAlign"];
  var sideLegend = v["Legend"] && (align == "Left" || align == "Right");
  var leftW = new Array();
  var rightW = new Array();
  var maxL = 0;
  var maxR = 0;
  var legW = 0;
  var legH = 0;
  if (v["Legend"]) {
    for (i = 0; i < count; i++) {
      leftW.push(4 + width(valueTexts[i]));
      rightW.push(Math.round(1.2 * width(" " + names[i])));
      maxL = Math.max(maxL, leftW[i]);
      maxR = Math.max(maxR, rightW[i]);
    }
  }
  if (sideLegend) {
    legW = 2 * FH + maxL + maxR + 2 * r3;
    legH = count * FH + (count + 1) * r3;
  }
  var header = v["HeaderText"] != "";
  var footer = v["FooterText"] != "";
  var labels = v["AxisVisible"] && v["AxisLabels"];
  var grows = v["BarWidth"] != 0 && v["BarDistance"] != 0;
  var slots = count * (v["BarWidth"] + v["BarDistance"]);
  var cw = v["Width"];
  var ch = v["Height"];
  if (grows && v["VerticalBars"]) {
    cw = 2 * M;
    if (v["AxisVisible"]) cw += 5;
    if (labels) {
      cw += width(zeros(String(Math.floor(maximum)).length));
      x = String(v["StepWidth"]);
      if (x.indexOf(".") >= 0) cw += width("," + zeros(x.length - x.indexOf(".") - 1));
    }
    if (sideLegend) cw += legW + M;
    cw += slots;
  }
  var rowLegend = false;
  var colL = new Array();
  var colLen = new Array();
  var legCols = 0;
  if (v["Legend"] && (align == "Top" || align == "Bottom")) {
    for (var rows = 1; rows <= count; rows++) {
      var cols = Math.ceil(count / rows);
      var colR = new Array();
      var total = 2 * r3;
      colL = new Array();
      colLen = new Array();
      for (j = 0; j < cols; j++) {
        colL.push(0);
        colR.push(0);
      }
      for (i = 0; i < count; i++) {
        colL[i % cols] = Math.max(colL[i % cols], leftW[i]);
        colR[i % cols] = Math.max(colR[i % cols], rightW[i]);
      }
      for (j = 0; j < cols; j++) {
        colLen.push(colL[j] + colR[j] + (j == 0 ? 2 : 3) * Math.round(FH));
        total += colLen[j];
      }
      if (total + 2 * M <= cw) {
        legW = total;
        legH = rows * FH + (rows + 1) * r3;
        legCols = cols;
        rowLegend = true;
        break;
      }
    }
  }
  if (grows && !v["VerticalBars"]) {
    ch = 2 * M;
    if (v["AxisVisible"]) ch += 5;
    if (labels) ch += FH;
    if (header) ch += FH + c3;
    if (footer) ch += FH + c3;
    if (rowLegend) ch += legH + M;
    ch += slots;
  }
  var left = M;
  var right = cw - M;
  var top = M;
  var bottom = ch - M;
  if (header) top += FH + c3;
  if (footer) bottom -= FH + c3;
  if (sideLegend && align == "Left") left += legW + M;
  if (sideLegend && align == "Right") right -= legW + M;
  if (rowLegend && align == "Top") top += legH + M;
  if (rowLegend && align == "Bottom") bottom -= legH + M;
  left += 5;
  bottom -= 5;
  if (labels) bottom -= FH;
  var plotH = bottom - top;
  var plotW = 0;
  var axisMax = 0;
  var labelCount = 0;
  var step = 0;
  var pps = 0;
  var vpp = 0;
  var stepLines = 1;
  var lefts = new Array();
  var rights = new Array();
  var leftsW = new Array();
  var rightsW = new Array();
  var maxLW = 0;
  var maxRW = 0;
  function overhang(avail) {
    var largest = 0;
    var k, hk;
    if (maximum <= 0) return 0;
    for (k = 0; k < count; k++) {
      hk = avail - valW[k] - 4 - c3;
      largest = Math.max(largest, Math.ceil(hk * plotted[k] / maximum) + valW[k] + 4 + c3 - hk);
    }
    return largest;
  }
  function stepFor() {
    var sw = Math.abs(v["StepWidth"]);
    var s, t, k, cycle, remembered;
    if (sw != 0) {
      t = sw * Math.floor(axisMax / sw) / Math.max(1, labelCount - 1);
      return t > sw ? Math.ceil(t / sw) * sw : sw;
    }
    s = Math.pow(10, Math.ceil(Math.log10(axisMax)));
    cycle = [2, 2.5, 2];
    remembered = s;
    for (k = 0; k < 4000; k++) {
      remembered = s;
      s = s / cycle[k % cycle.length];
      if (Math.floor(axisMax / s) > labelCount) break;
    }
    return remembered;
  }
  function scale(length, avail) {
    axisMax = length * maximum / avail;
    if (!(maximum > 0 && avail > 0 && isFinite(axisMax))) return;
    step = stepFor();
    if (!(step > 0 && isFinite(step))) return;
    pps = length / axisMax * step;
    vpp = step / pps;
    stepLines = Math.min(Math.floor(length / pps) + 1, 10000);
  }
  function stepLabels() {
    var decimals = 0;
    x = String(step);
    if (x.indexOf(".") >= 0) decimals = Math.min(x.length - x.indexOf(".") - 1, 100);
    for (i = 0; i < stepLines; i++) {
      x = (i * step).toFixed(decimals);
      j = x.indexOf(".");
      lefts.push(j < 0 ? x : x.substr(0, j));
      rights.push(j < 0 ? "" : x.substr(j));
      leftsW.push(width(lefts[i]));
      rightsW.push(width(rights[i]));
      maxLW = Math.max(maxLW, leftsW[i]);
      maxRW = Math.max(maxRW, rightsW[i]);
    }
  }
  var avail;
  if (v["VerticalBars"]) {
    avail = plotH - 5;
    if (v["ValueToBar"]) avail -= v["ValueToBarVertical"] ? overhang(avail) : FH + 4 + c3;
    labelCount = 1 + Math.round(plotH / (FH + c3));
    scale(plotH, avail);
    if (labels) {
      stepLabels();
      left += maxLW + maxRW;
    }
    plotW = right - left;
  } else {
    if (labels) left += maxNameW;
    plotW = right - left;
    avail = plotW - 5;
    if (v["ValueToBar"]) avail -= v["ValueToBarVertical"] ? FH + 4 + c3 : overhang(avail);
    axisMax = plotW * maximum / avail;
    labelCount = 1 + Math.round(plotW / (width(String(Math.pow(10, Math.ceil(Math.log10(axisMax))))) + Math.ceil(FH / 0.4)));
    scale(plotW, avail);
    stepLabels();
  }
  var extent = v["VerticalBars"] ? plotW : plotH;
  var bw = v["BarWidth"] != 0 ? v["BarWidth"] : count > 0 ? (extent - Math.floor(count * v["BarDistance"])) / count : 0;
  var bd = v["BarDistance"] != 0 ? v["BarDistance"] : count > 0 ? (extent - Math.floor(count * v["BarWidth"])) / count : 0;
  function barLength(k) {
    return vpp > 0 ? Math.round(plotted[k] / vpp) : 0;
  }
  function line(x1, y1, x2, y2) {
    ctx.beginPath();
    ctx.strokeStyle = v["StepLineColor"];
    ctx.moveTo(x1, y1);
    ctx.lineTo(x2, y2);
    ctx.stroke();
  }
  var font = ctx.font;
  cv.width = cw;
  cv.height = ch;
  ctx.font = font;
  ctx.textBaseline = "bottom";
  ctx.fillStyle = v["BackgroundColor"];
  ctx.fillRect(0, 0, cw, ch);
  ctx.strokeStyle = v["TextColor"];
  ctx.strokeRect(left, top, plotW, plotH);
  if (sideLegend || rowLegend) {
    ctx.fillStyle = v["LegendBackgroundColor"];
    ctx.strokeStyle = "black";
    var lx = 0;
    var ly = M + (header ? FH + c3 : 0);
    switch (align) {
      case "Left": lx = M; break;
      case "Right": lx = cw - legW - M; break;
      case "Top": lx = Math.floor(cw / 2) - Math.floor(legW / 2); break;
      default:
        lx = Math.floor(cw / 2) - Math.floor(legW / 2);
        ly = ch - legH - M - (footer ? FH + c3 : 0);
    }
    ctx.strokeRect(lx, ly, legW, legH);
    ctx.fillRect(lx + 1, ly + 1, legW - 2, legH - 2);
    var sx, tx, row, col;
    for (i = 0; i < count; i++) {
      sx = lx + r3;
      if (sideLegend) {
        row = i;
        tx = sx + 2 * FH + maxL - leftW[i];
      } else {
        row = Math.floor(i / legCols);
        col = i % legCols;
        for (j = 0; j < col; j++) sx += colLen[j];
        tx = sx + 2 * FH + colL[col] - leftW[i];
      }
      y = ly + r3 + row * (FH + r3);
      ctx.strokeRect(sx, y, FH, FH);
      ctx.fillStyle = colors[i];
      ctx.fillRect(sx + 1, y + 1, FH - 2, FH - 2);
      ctx.fillStyle = v["TextColor"];
      ctx.fillText(valueTexts[i] + " " + names[i], tx, ly + r3 + FH + row * (FH + r3));
    }
  }
  if (v["AxisVisible"]) {
    ctx.fillStyle = v["TextColor"];
    if (v["VerticalBars"]) {
      for (i = 0; i < stepLines; i++) {
        y = bottom - Math.floor(i * pps);
        line(left - 5, y, i == 0 ? left : right, y);
        if (labels) ctx.fillText(lefts[i] + rights[i], left - 5 - (maxLW + maxRW) + (maxLW - leftsW[i]), y + Math.floor(FH / 2));
      }
    } else {
      y = bottom - Math.floor(bd / 2) - Math.floor(bw / 2);
      for (i = 0; i < count; i++) {
        line(left - 5, y, left, y);
        if (labels) ctx.fillText(names[count - 1 - i], left - 5 - maxNameW - 1, y + Math.floor(FH / 2));
        y -= bd + bw;
      }
    }
    ctx.fillStyle = v["TextColor"];
    if (v["VerticalBars"]) {
      x = left + Math.floor(bd / 2) + Math.floor(bw / 2);
      for (i = 0; i < count; i++) {
        line(x, bottom, x, bottom + 5);
        if (labels) ctx.fillText(names[i], x - Math.floor(nameW[i] / 2), bottom + FH + 5);
        x += bd + bw;
      }
    } else {
      for (i = 0; i < stepLines; i++) {
        x = left + Math.floor(i * pps);
        line(x, bottom + 5, x, i == 0 ? bottom : top);
        if (labels) ctx.fillText(lefts[i] + rights[i], x - (leftsW[i] + Math.floor(rightsW[i])) / 2, bottom + FH + 7);
      }
    }
  }
  if (v["VerticalBars"]) {
    x = left + Math.floor(bd / 2);
    for (i = 0; i < count; i++) {
      h = barLength(i);
      if (h > 0) {
        ctx.strokeRect(x, bottom - h, bw, h - 1);
        ctx.fillStyle = colors[i];
        ctx.fillRect(x + 1, bottom - h + 1, bw - 2, h - 3);
      }
      x += bd + bw;
    }
  } else {
    y = bottom - Math.floor(bd / 2) - bw;
    for (i = count - 1; i >= 0; i--) {
      h = barLength(i);
      if (h > 0) {
        ctx.strokeRect(left + 1, y, h - 1, bw);
        ctx.fillStyle = colors[i];
        ctx.fillRect(left + 2, y + 1, h - 3, bw - 2);
      }
      y -= bd + bw;
    }
  }
  if (v["ValueToBar"]) {
    var vw;
    var half = Math.floor(FH / 2);
    ctx.fillStyle = v["TextColor"];
    if (v["VerticalBars"]) {
      x = left + Math.floor(bd / 2) + Math.floor(bw / 2);
      for (i = 0; i < count; i++) {
        vw = valW[i];
        y = bottom - barLength(i);
        line(x, y, x, y - 5);
        if (!v["ValueToBarVertical"]) {
          ctx.strokeRect(x - Math.floor(vw / 2) - 1, y - 5 - FH - 1, vw + 4, FH + 2);
          ctx.fillStyle = v["LegendBackgroundColor"];
          ctx.fillRect(x - Math.floor(vw / 2), y - 5 - FH, vw + 2, FH);
          ctx.fillStyle = v["TextColor"];
          ctx.fillText(valueTexts[i], x - Math.floor(vw / 2) + 1, y - 4);
        } else {
          ctx.save();
          ctx.translate(x, y);
          ctx.rotate(270 * Math.PI / 180);
          ctx.strokeRect(5, -(FH - half) - 2, vw + 4, FH + 4);
          ctx.fillStyle = v["LegendBackgroundColor"];
          ctx.fillRect(6, -(FH - half) - 1, vw + 2, FH + 2);
          ctx.fillStyle = v["TextColor"];
          ctx.fillText(valueTexts[i], 7, half + 1);
          ctx.restore();
        }
        x += bd + bw;
      }
    } else {
      y = bottom - Math.floor(bd / 2) - Math.floor(bw / 2);
      for (i = count - 1; i >= 0; i--) {
        vw = valW[i];
        x = left + barLength(i);
        line(x, y, x + 5, y);
        x += 5;
        if (!v["ValueToBarVertical"]) {
          ctx.strokeRect(x - 1, y - half - 1, vw + 3, FH + 2);
          ctx.fillStyle = v["LegendBackgroundColor"];
          ctx.fillRect(x, y - half, vw + 1, FH);
          ctx.fillStyle = v["TextColor"];
          ctx.fillText(valueTexts[i], x, y + half + 1);
        } else {
          ctx.save();
          ctx.translate(x, y);
          ctx.rotate(90 * Math.PI / 180);
          ctx.strokeRect(-Math.floor(vw / 2) - 3, -FH - 4, vw + 4, FH + 4);
          ctx.fillStyle = v["LegendBackgroundColor"];
          ctx.fillRect(-Math.floor(vw / 2) - 2, -FH - 3, vw + 2, FH + 2);
          ctx.fillStyle = v["TextColor"];
          ctx.fillText(valueTexts[i], -Math.floor(vw / 2) - 1, -1);
          ctx.restore();
        }
        y -= bd + bw;
      }
    }
  }
  function place(t) {
    switch (v["HAlign"]) {
      case "Left": return M;
      case "Right": return cw - M - width(t);
      default: return Math.floor(cw / 2) - Math.round(width(t) / 2);
    }
  }
  ctx.fillStyle = v["TextColor"];
  if (header) ctx.fillText(v["HeaderText"], place(v["HeaderText"]), FH + M);
  if (footer) ctx.fillText(v["FooterText"], place(v["FooterText"]), ch - M);
}

function ErgebnisseInit(t) {
  var i, j;
  for (i=0; i<t.length; i++) {
    dataSourceList["Ergebnisse"]["Data"][i] = t[i].slice();
  }
  lastCallback();
}

function lastCallback() {
  dataListBoxSetData("Saisons");
  dataBarChartSetData("Punkte");
  afterLoad = false;
}

function onloadFunction()	{
  publicSQL.tablePath = "ptf/";
  publicSQL.query("SELECT Saison, Mannschaft, Punkte FROM ergebnisse", "ErgebnisseInit");
}

/*
 * Produces the text of the page-script function dataBarChartSetData for one of two value modes by
 * copying chosen lines from the shared function text kept below. That text is a template: lines
 * marked "@N " or "@T " survive only in the number or the time mode, the "@MATCH" line is swapped
 * for the record filter test, and "@SEP" becomes the decimal separator. In the page, the function
 * reads the view's records and turns them into names, values and colors. It then sizes the canvas
 * and the legend, picks an axis step, and draws everything onto the canvas in one pass.
 */
#include "core/generation/data_bar_chart_script.h"

#include <string_view>

#include "core/generation/data_view_script.h"
#include "core/generation/style_rules.h"

namespace zindora {

namespace {

// The function's text for both modes. A line that starts with "@N " belongs to the number
// mode only, one that starts with "@T " to the time mode only; "@MATCH" stands for the filter
// test of a record and "@SEP" for the decimal separator.
constexpr std::string_view kFunction = R"js(function dataBarChartSetData(n) {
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
@MATCH
    if (!ok) continue;
    x = d[i][nameIdx];
    x = x === null ? "[NULL]" : display(x);
    names.push(v["MaskHTML"] ? x : HTMLToText(x));
    x = d[i][valueIdx];
@N    x = x === null ? 0 : Number(x);
@N    values.push(isNaN(x) ? 0 : x);
@T    values.push(x === null ? "" : String(x));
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
@N  var plotted = values;
@T  var tTimeUnit = {tuMillisecond: 0, tuSecond: 1, tuMinute: 2, tuHour: 3};
@T  function part(t, from, length, least, most) {
@T    if (t.length < least) return 0;
@T    var s = t.substr(from, length);
@T    return /^[0-9]+$/.test(s) && Number(s) <= most ? Number(s) : 0;
@T  }
@T  function digits(x, k) {
@T    x = String(x);
@T    while (x.length < k) x = "0" + x;
@T    return x;
@T  }
@T  function parts(ms) {
@T    ms = Math.round(ms);
@T    return [ms % 1000, Math.floor(ms / 1000) % 60, Math.floor(ms / 60000) % 60, Math.floor(ms / 3600000) % 24];
@T  }
@T  function timeText(ms, from, to) {
@T    var q = parts(ms);
@T    var t = "";
@T    for (var u = from; u >= to; u--) {
@T      if (u < from) t += u == tTimeUnit.tuMillisecond ? "," : ":";
@T      t += digits(q[u], u == tTimeUnit.tuMillisecond ? 3 : 2);
@T    }
@T    return t;
@T  }
@T  function overflow(t, ms) {
@T    var q = parts(ms);
@T    switch (maxUnit) {
@T      case tTimeUnit.tuMillisecond: return q[tTimeUnit.tuSecond] > 0 ? (q[tTimeUnit.tuMillisecond] + 1000) + t.substr(3) : t;
@T      case tTimeUnit.tuSecond: return q[tTimeUnit.tuMinute] > 0 ? (q[tTimeUnit.tuSecond] + 60) + t.substr(2) : t;
@T      case tTimeUnit.tuMinute: return q[tTimeUnit.tuHour] > 0 ? (q[tTimeUnit.tuMinute] + 60) + t.substr(2) : t;
@T      default: return ms > 86400000 ? (q[tTimeUnit.tuHour] + 24) + t.substr(2) : t;
@T    }
@T  }
@T  var plotted = new Array();
@T  var minUnit = tTimeUnit.tuHour;
@T  var maxUnit = tTimeUnit.tuMillisecond;
@T  for (i = 0; i < count; i++) {
@T    x = values[i];
@T    plotted.push(Date.UTC(1970, 0, 1, part(x, 0, 2, 2, 23), part(x, 3, 2, 5, 60), part(x, 6, 2, 8, 60), part(x, 9, 3, 10, 999)));
@T    values[i] = timeText(plotted[i], tTimeUnit.tuHour, tTimeUnit.tuMillisecond);
@T    p = parts(plotted[i]);
@T    for (j = tTimeUnit.tuMillisecond; j <= tTimeUnit.tuHour; j++) {
@T      if (p[j] != 0 && j < minUnit) minUnit = j;
@T      if (p[j] != 0 && j > maxUnit) maxUnit = j;
@T    }
@T  }
@T  if (minUnit > maxUnit) {
@T    minUnit = tTimeUnit.tuMinute;
@T    maxUnit = tTimeUnit.tuHour;
@T  }
@T  var shortUnit = Math.max(minUnit, maxUnit - 1);
@T  var template = "";
@T  for (j = maxUnit; j >= shortUnit; j--) {
@T    if (j < maxUnit) template += j == tTimeUnit.tuMillisecond ? "," : ":";
@T    template += j == tTimeUnit.tuMillisecond ? "888" : "88";
@T  }
  var valueTexts = new Array();
  var nameW = new Array();
  var valW = new Array();
  var maxNameW = 0;
  var maximum = 0;
  for (i = 0; i < count; i++) {
@N    valueTexts.push(String(values[i]));
@T    valueTexts.push(timeText(plotted[i], maxUnit, minUnit));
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
@N      cw += width(zeros(String(Math.floor(maximum)).length));
@N      x = String(v["StepWidth"]);
@N      if (x.indexOf(".") >= 0) cw += width("@SEP" + zeros(x.length - x.indexOf(".") - 1));
@T      cw += width(template);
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
@N    s = Math.pow(10, Math.ceil(Math.log10(axisMax)));
@N    cycle = [2, 2.5, 2];
@T    switch (maxUnit) {
@T      case tTimeUnit.tuHour: s = 86400000; cycle = [2, 2, 3, 2]; break;
@T      case tTimeUnit.tuMinute: s = 3600000; cycle = [2, 2, 3, 5]; break;
@T      case tTimeUnit.tuSecond: s = 60000; cycle = [2, 2, 3, 5]; break;
@T      default:
@T        t = Math.round(axisMax) % 1000;
@T        s = t > 0 ? Math.pow(10, Math.ceil(Math.log10(t))) : 1000;
@T        cycle = [2, 2.5, 2, 1];
@T    }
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
@N    var decimals = 0;
@N    x = String(step);
@N    if (x.indexOf(".") >= 0) decimals = Math.min(x.length - x.indexOf(".") - 1, 100);
    for (i = 0; i < stepLines; i++) {
@N      x = (i * step).toFixed(decimals);
@N      j = x.indexOf(".");
@N      lefts.push(j < 0 ? x : x.substr(0, j));
@N      rights.push(j < 0 ? "" : x.substr(j));
@T      x = timeText(i * step, maxUnit, shortUnit);
@T      lefts.push(i > 0 ? overflow(x, i * step) : x);
@T      rights.push("");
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
@N    labelCount = 1 + Math.round(plotW / (width(String(Math.pow(10, Math.ceil(Math.log10(axisMax))))) + Math.ceil(FH / 0.4)));
@T    labelCount = 1 + Math.round(plotW / (width(template) + Math.ceil(FH / 0.6)));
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
)js";

}  // namespace

// Walks kFunction one line at a time and copies each kept line into the buffer, so the same text
// yields either variant. With time false, the "@T " lines are dropped and the "@N " lines are kept
// without their marker; with time true it is the reverse. Unmarked lines belong to both variants
// and are copied as they stand, apart from the two placeholders.
TLineBuffer DataBarChartFunction(bool time, char decimalSeparator) {
  TLineBuffer lines;
  // The separator lands inside a quoted string of the script, width("@SEP" + ...), so it goes
  // through ScriptStringText once here rather than once per line.
  const std::string separator = ScriptStringText(std::string(1, decimalSeparator));
  std::size_t start = 0;
  // Each pass takes the text up to the next newline. The literal ends with "}" and a newline, so
  // after that line start equals the size and the loop stops without producing an extra empty
  // line.
  while (start < kFunction.size()) {
    std::size_t end = kFunction.find('\n', start);
    // A last line without a newline runs to the end of the text; start then becomes size + 1,
    // which also ends the loop.
    if (end == std::string_view::npos) end = kFunction.size();
    std::string_view line = kFunction.substr(start, end - start);
    start = end + 1;
    // A marker fills the first two columns and the space after it stays, so the kept text keeps
    // its indentation. For example, "@N  var plotted = values;" becomes "  var plotted = values;",
    // aligned with the unmarked lines around it. A marker without the following space is not
    // recognized and is copied as is.
    if (line.starts_with("@N ") || line.starts_with("@T ")) {
      // line[1] is the mode letter. In the number variant, null or non-numeric values count as 0.
      // The axis step is searched from the power of ten at or above the axis maximum, divided by
      // 2, 2.5 and 2 in turn until floor(axis maximum / step) exceeds labelCount, and the step
      // before that one is kept. Example: axis maximum 730 and labelCount 5 give 1000, 500 and
      // 200; 100 would give 7, so the step is 200.
      if ((line[1] == 'T') != time) continue;
      // In the time variant a value is read by position as "hh:mm:ss,zzz". Each part counts only
      // when the text reaches it, is all digits and is within range; otherwise it is 0. "01:30"
      // gives hour 1, minute 30 and no seconds, that is 5400000 ms, and its value text becomes
      // "01:30". The smallest and largest units that are not zero over all values decide the units
      // shown; with none, minutes and hours are used.
      line.remove_prefix(2);
    }
    // The filter test is spliced in as the first lines of the record loop. They assign ok, p, f
    // and x and read d, i and v, all declared by the function's own var lines, and the next script
    // line skips a record whose ok is false. The placeholder matches only when it stands alone on
    // its line without indentation.
    if (line == "@MATCH") {
      const TLineBuffer& match = RecordMatchLines();
      lines.AddLines(match);
      continue;
    }
    std::string text(line);
    // Only the first "@SEP" of a line is replaced. In the text it appears once, in the number
    // variant's width reserved for vertical-bar labels. With StepWidth 0.25 and separator ',', the
    // canvas gains the width of "," plus "00".
    if (const auto at = text.find("@SEP"); at != std::string::npos) text.replace(at, 4, separator);
    lines.Add(text);
  }
  lines.Add();
  return lines;
}

}  // namespace zindora

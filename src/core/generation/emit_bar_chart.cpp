/*
 * Writes a bar chart as a canvas element followed by an inline script that draws it at page load,
 * with every coordinate computed here ahead of time. TChartScript takes its layout from
 * TChartLayout, built once in the constructor. Emit then points Out at the HTML buffer, writes the
 * script in drawing order, and adds a style rule that only places the canvas. The small helpers
 * turn each drawing step into one script line, and Call writes its numbers straight into a stack
 * buffer.
 */
#include "core/generation/emit_bar_chart.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/base/color.h"
#include "core/ports/metrics_port.h"
#include "core/components/bar_chart.h"
#include "core/components/chart_layout.h"
#include "core/generation/line_text.h"
#include "core/generation/style_rules.h"
#include "core/model/project_info.h"

namespace zindora {

namespace {

using TPx = TChartLayout::TPx;

// Writes the canvas, the script and the style rule of one chart.
class TChartScript {
public:
  // Without a metrics port, the layout assumes 96 pixels per inch.
  TChartScript(const TWBarChart& chart, TBuildState& build)
      : C(chart),
        L(chart, build.Project.FormatSettings, build.Project.Metrics ? build.Project.Metrics->PixelsPerInch() : 96,
          build.DesignFontName(chart.WFontList),
          [&build](const std::string& text, const TDesignFont& font) { return build.TextWidth(text, font); }) {}

  void Emit(TLineBuffer& html, TLineBuffer& css) {
    // Out must be set before any helper writes a line, since every helper writes through it.
    Out = &html;
    WriteScript();
    // The canvas carries its own size: the rule only places it.
    AppendMainRule(css, C, TRuleLine::Selector, TRuleLine::Left);
    AppendMainRule(css, C, TRuleLine::Close, TRuleLine::Empty);
  }

private:
  // --- the script ---

  // One line of the script: the parts one after the other.
  template <class... TParts>
  void Line(const TParts&... parts) {
    Out->Add(parts...);
  }
  // A call with whole-number arguments: head + "1, 2" + ");". Most lines of a chart are such
  // calls: the numbers are written straight into the line rather than copied into it.
  template <std::size_t N, class... TNumbers>
  void Call(const char (&head)[N], TNumbers... numbers) {
    // N counts the head's terminating zero, which is not copied, so that byte is spare. Each
    // number gets 22 bytes for the ", " before it and its characters, and 2 more are for ");".
    // Example: Call("  ctx.moveTo(", 3, -4) writes "  ctx.moveTo(3, -4);".
    char line[N + sizeof...(TNumbers) * 22 + 2];
    char* out = std::copy(head, head + N - 1, line);
    char* const end = line + sizeof line;
    bool first = true;
    const auto append = [&](TPx number) {
      if (!first) {
        out[0] = ',';
        out[1] = ' ';
        out += 2;
      }
      first = false;
      out = std::to_chars(out, end, number).ptr;
    };
    (append(numbers), ...);
    *out++ = ')';
    *out++ = ';';
    Line(std::string_view(line, static_cast<std::size_t>(out - line)));
  }
  void FillStyle(TColor color) { Line("  ctx.fillStyle = \"#", TColorHtml(color), "\";"); }
  void StrokeStyle(TColor color) { Line("  ctx.strokeStyle = \"#", TColorHtml(color), "\";"); }
  void StrokeRect(TPx a, TPx b, TPx c, TPx d) { Call("  ctx.strokeRect(", a, b, c, d); }
  void FillRect(TPx a, TPx b, TPx c, TPx d) { Call("  ctx.fillRect(", a, b, c, d); }
  void Translate(TPx a, TPx b) { Call("  ctx.translate(", a, b); }
  // x is script text, not a number, so it can also be an expression the browser evaluates, as the
  // header and footer use.
  void FillText(const std::string& text, std::string_view x, TPx y) {
    std::string& line = Out->StartLine();
    AppendText(line, "  ctx.fillText(\"");
    AppendScriptStringText(line, text);
    AppendText(line, "\", ", x, ", ", TIntText(y), ");");
    Out->EndLine();
  }
  void FillText(const std::string& text, TPx x, TPx y) { FillText(text, TIntText(x), y); }
  // Each segment is its own path in the step-line color, so step lines, ticks and value-label
  // leaders all share that color.
  void Path(TPx x1, TPx y1, TPx x2, TPx y2) {
    Line("  ctx.beginPath();");
    StrokeStyle(C.WStepLineColor);
    Call("  ctx.moveTo(", x1, y1);
    Call("  ctx.lineTo(", x2, y2);
    Line("  ctx.stroke();");
  }

  void WriteScript() {
    const std::string& name = C.WName;
    // The size is written both as attributes and again in the script; setting cv.width resets the
    // context, which is why font and baseline are set after it.
    Line("<canvas id=\"", name, "\" width=\"", TIntText(L.CanvasW), "\" height=\"", TIntText(L.CanvasH), "\">");
    Line("</canvas>");
    Line("<script language=\"javascript\">");
    Line("function init", name, "() {");
    Line("  var cv = document.getElementById(\"", name, "\");");
    Line("  var ctx = cv.getContext(\"2d\");");
    Line("  cv.width = ", TIntText(L.CanvasW), ";");
    Line("  cv.height = ", TIntText(L.CanvasH), ";");
    Line("  ctx.font = \"", ScriptStringText(GetWebFontShortNotation(C)), "\";");
    Line("  ctx.textBaseline = \"bottom\";");

    // Each later step paints over the earlier ones, from background and frame through legend,
    // axes, bars and value labels to header and footer.
    FillStyle(C.WBackgroundColor);
    FillRect(0, 0, L.CanvasW, L.CanvasH);
    StrokeStyle(C.WTextColor);
    StrokeRect(L.Left, L.Top, L.DrawW, L.DrawH);

    // A legend above or below the plot that fits in no number of rows (or has no entries) has
    // no size: nothing of it is drawn.
    if (L.HasLegend() && !(L.LegendAtTopOrBottom() && L.LegendColumns == 0)) WriteLegend();
    if (C.WAxisVisible) {
      WriteValueAxis();
      WriteCategoryAxis();
    }
    WriteBars();
    if (C.WValueToBar) WriteValueLabels();
    WriteHeaderAndFooter();

    Line("}");
    Line("init", name, "();");
    Line("</script>");
  }

  void WriteLegend() {
    FillStyle(C.WLegendBackgroundColor);
    Line("  ctx.strokeStyle = \"black\";");
    const TPx y0 = L.Margin + (L.Header() ? L.FontPx + L.C3 : 0);
    TPx x = 0;
    TPx y = y0;
    // Left and right legends sit at the side margin, while top and bottom ones are centred; only
    // the bottom one is measured up from the canvas foot, above the footer.
    switch (L.Align) {
      case laLeft: x = L.Margin; break;
      case laRight: x = L.CanvasW - L.LegendW - L.Margin; break;
      case laTop: x = L.CanvasW / 2 - L.LegendW / 2; break;
      case laBottom:
        x = L.CanvasW / 2 - L.LegendW / 2;
        y = L.CanvasH - L.LegendH - L.Margin - (L.Footer() ? L.FontPx + L.C3 : 0);
        break;
    }
    StrokeRect(x, y, L.LegendW, L.LegendH);
    FillRect(x + 1, y + 1, L.LegendW - 2, L.LegendH - 2);

    const bool column = L.Align == laLeft || L.Align == laRight;
    for (std::size_t i = 0; i < L.Count; ++i) {
      const auto k = static_cast<TPx>(i);
      TPx sx = x + L.R3;
      TPx row = k;
      TPx valueColumnW = L.MaxLegValW;
      if (!column) {
        // LegendColumns is nonzero here, since WriteScript skips a top or bottom legend without
        // columns.
        row = k / L.LegendColumns;
        const auto j = static_cast<std::size_t>(k % L.LegendColumns);
        for (std::size_t before = 0; before < j; ++before) sx += L.ColW[before];
        valueColumnW = L.ColValW[j];
      }
      const TPx sy = y + L.R3 + row * (L.FontPx + L.R3);
      StrokeRect(sx, sy, L.FontPx, L.FontPx);
      FillStyle(C.WColorValues[i]);
      FillRect(sx + 1, sy + 1, L.FontPx - 2, L.FontPx - 2);
      FillStyle(C.WTextColor);
      // The value text is right-aligned in its column so all values end at one edge. With a column
      // of 40 and a value 25 wide, the text starts 15 pixels further right.
      FillText(L.ValueTexts[i] + " " + C.WTextValues[i], sx + 2 * L.FontPx + valueColumnW - L.ValW[i],
               y + L.R3 + L.FontPx + row * (L.FontPx + L.R3));
    }
  }

  void WriteValueAxis() {
    FillStyle(C.WTextColor);
    if (C.WVerticalBars) {
      const TPx labelColumn = L.MaxIntW + L.MaxFracW;
      for (TPx i = 0; i < L.StepLineCount; ++i) {
        const TPx y = L.Bottom - L.StepLineOffset(i);
        Path(L.Left - 5, y, i == 0 ? L.Left : L.Right, y);
        if (L.AxisLabels()) {
          const auto k = static_cast<std::size_t>(i);
          // Labels line up at the decimal separator.
          FillText(L.LabelInt[k] + L.LabelFrac[k], L.Left - 5 - labelColumn + L.MaxIntW - L.LabelIntW[k],
                   y + L.FontPx / 2);
        }
      }
    } else {
      // Ticks sit at the middles of the bars, starting half a gap and half a bar above the bottom,
      // and climb by one bar plus one gap each.
      TPx y = L.Bottom - L.Bd / 2 - L.Bw / 2;
      for (std::size_t i = 0; i < L.Count; ++i) {
        Path(L.Left - 5, y, L.Left, y);
        // Names are read from the last one because the ticks climb from the bottom, matching the
        // bar order.
        if (L.AxisLabels()) FillText(C.WTextValues[L.Count - 1 - i], L.Left - 5 - L.MaxNameW, y + L.FontPx / 2 + 3);
        y -= L.Bd + L.Bw;
      }
    }
  }

  void WriteCategoryAxis() {
    FillStyle(C.WTextColor);
    if (C.WVerticalBars) {
      TPx x = L.Left + L.Bd / 2 + L.Bw / 2;
      for (std::size_t i = 0; i < L.Count; ++i) {
        Path(x, L.Bottom, x, L.Bottom + 5);
        if (L.AxisLabels()) FillText(C.WTextValues[i], x - L.NameW[i] / 2, L.Bottom + L.FontPx + 5);
        x += L.Bd + L.Bw;
      }
    } else {
      for (TPx i = 0; i < L.StepLineCount; ++i) {
        const TPx x = L.Left + L.StepLineOffset(i);
        Path(x, L.Bottom + 5, x, i == 0 ? L.Bottom : L.Top);
        if (L.AxisLabels()) {
          const auto k = static_cast<std::size_t>(i);
          FillText(L.LabelInt[k] + L.LabelFrac[k], x - (L.LabelIntW[k] + L.LabelFracW[k]) / 2 + 2,
                   L.Bottom + L.FontPx + 6);
        }
      }
    }
  }

  // No stroke style is set for the bars: the last one in effect frames them.
  void WriteBars() {
    if (C.WVerticalBars) {
      TPx x = L.Left + L.Bd / 2;
      for (std::size_t i = 0; i < L.Count; ++i) {
        const TPx h = L.Length(L.Plotted[i]);
        // A bar of length 0 draws nothing, not even its frame.
        if (h != 0) {
          const TPx y = L.Bottom - h;
          // The frame is one pixel shorter than the bar and the fill sits inside it. For h 10, the
          // frame spans 9 pixels from Bottom - 10, and the fill spans 7 from one row lower.
          StrokeRect(x, y, L.Bw, h - 1);
          FillStyle(C.WColorValues[i]);
          FillRect(x + 1, y + 1, L.Bw - 2, h - 3);
        }
        x += L.Bd + L.Bw;
      }
    } else {
      // The first value is drawn topmost.
      TPx y = L.Bottom - L.Bd / 2 - L.Bw;
      for (std::size_t i = L.Count; i-- > 0;) {
        const TPx w = L.Length(L.Plotted[i]);
        if (w != 0) {
          StrokeRect(L.Left + 1, y, w - 1, L.Bw);
          FillStyle(C.WColorValues[i]);
          FillRect(L.Left + 2, y + 1, w - 3, L.Bw - 2);
        }
        y -= L.Bd + L.Bw;
      }
    }
  }

  void WriteValueLabels() {
    FillStyle(C.WTextColor);
    const bool rotated = C.WValueToBarVertical;
    if (C.WVerticalBars) {
      TPx x = L.Left + L.Bd / 2 + L.Bw / 2;
      for (std::size_t i = 0; i < L.Count; ++i) {
        const std::string& text = L.ValueTexts[i];
        const TPx valW = L.ValW[i];
        // Each label hangs from the end of its bar by a 5-pixel leader, so it moves with the bar's
        // length.
        const TPx y = L.Bottom - L.Length(L.Plotted[i]);
        Path(x, y, x, y - 5);
        if (!rotated) {
          StrokeRect(x - valW / 2 - 1, y - 5 - L.FontPx - 1, valW + 1, L.FontPx + 2);
          FillStyle(C.WLegendBackgroundColor);
          FillRect(x - valW / 2, y - 5 - L.FontPx, valW - 1, L.FontPx);
          FillStyle(C.WTextColor);
          FillText(text, x - valW / 2 + 1, y - 4);
        } else {
          Line("  ctx.save();");
          // After the translation to the bar end and the turn of 270 degrees, the x axis points up
          // the bar, so the box at x 5 starts just beyond the leader. Save and restore undo both
          // before the next bar.
          Translate(x, y);
          Line("  ctx.rotate(270 * Math.PI / 180);");
          StrokeRect(5, -(L.FontPx - L.FontPx / 2) - 2, valW + 2, L.FontPx + 4);
          FillStyle(C.WLegendBackgroundColor);
          FillRect(6, -(L.FontPx - L.FontPx / 2) - 1, valW, L.FontPx + 2);
          FillStyle(C.WTextColor);
          FillText(text, 7, L.FontPx / 2 + 1);
          Line("  ctx.restore();");
        }
        x += L.Bd + L.Bw;
      }
    } else {
      TPx y = L.Bottom - L.Bd / 2 - L.Bw / 2;
      for (std::size_t i = L.Count; i-- > 0;) {
        const std::string& text = L.ValueTexts[i];
        const TPx valW = L.ValW[i];
        TPx x = L.Left + L.Length(L.Plotted[i]);
        Path(x, y, x + 5, y);
        x += 5;
        if (!rotated) {
          // (FontPx + 1) / 2 centres the box on the bar's middle; for an odd font height of 11,
          // the fill runs from 6 above the middle to 5 below.
          StrokeRect(x - 1, y - (L.FontPx + 1) / 2 - 1, valW + 2, L.FontPx + 2);
          FillStyle(C.WLegendBackgroundColor);
          FillRect(x, y - (L.FontPx + 1) / 2, valW, L.FontPx);
          FillStyle(C.WTextColor);
          FillText(text, x, y + L.FontPx / 2 + 1);
        } else {
          Line("  ctx.save();");
          Translate(x, y);
          // The quarter turn makes text run downward. The box is centred on the bar's middle line
          // by half the value width and lies to the right of the leader's end.
          Line("  ctx.rotate(90 * Math.PI / 180);");
          StrokeRect(-(valW / 2) - 1, -L.FontPx - 4, valW + 1, L.FontPx + 4);
          FillStyle(C.WLegendBackgroundColor);
          FillRect(-(valW / 2), -L.FontPx - 3, valW - 1, L.FontPx + 2);
          FillStyle(C.WTextColor);
          FillText(text, -(valW / 2) + 1, -1);
          Line("  ctx.restore();");
        }
        y -= L.Bd + L.Bw;
      }
    }
  }

  // Header and footer are placed by the browser's own measurement when they are not at the
  // left, so that they line up whatever font the browser uses.
  void WriteHeaderAndFooter() {
    FillStyle(C.WTextColor);
    // Right and centred positions are script expressions using the browser's measurement. With
    // CanvasW 300, centred text gives 150 - Math.round(ctx.measureText("...").width / 2).
    const auto x = [this](const std::string& text) -> std::string {
      std::string literal = "\"";
      literal += ScriptStringText(text);
      literal += '"';
      switch (C.WHAlign) {
        case taRightJustify:
          return std::to_string(L.CanvasW - L.Margin) + " - ctx.measureText(" + literal + ").width";
        case taCenter:
          return std::to_string(L.CanvasW / 2) + " - Math.round(ctx.measureText(" + literal + ").width / 2)";
        default: return std::to_string(L.Margin);
      }
    };
    // With the bottom baseline, the header's text ends one font height below the top margin and
    // the footer's on the bottom margin.
    if (L.Header()) FillText(C.WHeaderText, x(C.WHeaderText), L.Margin + L.FontPx);
    if (L.Footer()) FillText(C.WFooterText, x(C.WFooterText), L.CanvasH - L.Margin);
  }

  const TWBarChart& C;
  // The layout is computed once, in the constructor, and only read while the script is written.
  const TChartLayout L;
  TLineBuffer* Out = nullptr;
};

}  // namespace

void EmitBarChart(TWObject& component, TBuildState& build) {
  // The component must be a bar chart; the static cast does not check it.
  const auto& chart = static_cast<const TWBarChart&>(component);
  // The HTML lines take the canvas and the script, and the component CSS lines take the placement
  // rule.
  TChartScript(chart, build).Emit(build.HtmlLines, build.ComponentCssLines);
}

}  // namespace zindora

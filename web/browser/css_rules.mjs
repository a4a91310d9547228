// The boxes a generated style sheet gives its components: every rule for a single id
// ("#Name {") that positions the element absolutely, with its left, top, width and height
// in pixels (a value in another unit is left out, as the check cannot compare it).
export function absoluteRules(cssText) {
  const rules = [];
  const text = cssText.replace(/^\uFEFF/, '').replace(/\/\*[\s\S]*?\*\//g, '');
  const block = /([^{}]+)\{([^{}]*)\}/g;
  let m;
  while ((m = block.exec(text)) !== null) {
    const selector = m[1].trim();
    const id = /^#([A-Za-z0-9_\-]+)$/.exec(selector);
    if (!id) continue;
    const decls = {};
    for (const decl of m[2].split(';')) {
      const colon = decl.indexOf(':');
      if (colon < 0) continue;
      decls[decl.slice(0, colon).trim().toLowerCase()] = decl.slice(colon + 1).trim();
    }
    if (decls.position !== 'absolute') continue;
    const rule = { id: id[1] };
    for (const key of ['left', 'top', 'width', 'height']) {
      const px = /^(-?\d+(?:\.\d+)?)px$/.exec(decls[key] ?? '');
      if (px) rule[key] = parseFloat(px[1]);
    }
    rules.push(rule);
  }
  return rules;
}

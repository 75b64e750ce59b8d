// Typesets the formula catalogue: one SVG file per catalogue line, with the glyphs of the
// TeX fonts embedded as paths, so that the rasteriser needs no font of its own.
//
//   node typeset.mjs --modules <folder holding node_modules> --catalogue <file>
//                    --out <folder for the SVG files> [--em <pixels per em>] [--pad <pixels>]
//
// Catalogue lines are "<picture name>.bmp <TeX math>"; blank lines and lines whose first
// non-blank character is '%' are skipped. The SVG of "fig5_zuz3.bmp" is "<out>/fig5_zuz3.svg".
// Its width and height are whole pixels at the given size of an em, with a white margin of
// --pad pixels, so the rasteriser draws it at exactly that scale. SVG files in <out> that no
// catalogue line makes any more are deleted. Any error (bad line, duplicate name, TeX error,
// a character the TeX fonts lack) is reported with its line number and the exit code is 1.

import {createRequire} from 'node:module';
import fs from 'node:fs';
import path from 'node:path';

function parseArguments(argv) {
  const options = {em: 14, pad: 2};
  for (let i = 0; i < argv.length; i += 2) {
    const key = argv[i];
    const value = argv[i + 1];
    if (value === undefined) throw new Error(`missing value after ${key}`);
    if (key === '--modules') options.modules = value;
    else if (key === '--catalogue') options.catalogue = value;
    else if (key === '--out') options.out = value;
    else if (key === '--em') options.em = Number(value);
    else if (key === '--pad') options.pad = Number(value);
    else throw new Error(`unknown option ${key}`);
  }
  for (const key of ['modules', 'catalogue', 'out']) {
    if (!options[key]) throw new Error(`--${key} is required`);
  }
  if (!(options.em >= 4 && options.em <= 200)) throw new Error('--em must lie between 4 and 200');
  if (!(options.pad >= 0 && options.pad <= 50)) throw new Error('--pad must lie between 0 and 50');
  return options;
}

const pictureName = /^[A-Za-z0-9_.-]+\.bmp$/i;

// Returns {entries: [{line, name, tex}], errors: [text]}.
export function readCatalogue(text, fileName) {
  const entries = [];
  const errors = [];
  const seen = new Map();
  text.split('\n').forEach((raw, index) => {
    const line = index + 1;
    const content = raw.replace(/\r$/, '').trim();
    if (content === '' || content.startsWith('%')) return;
    const match = /^(\S+)\s+(.+)$/.exec(content);
    if (!match) {
      errors.push(`${fileName}:${line}: a picture name and its TeX are expected`);
      return;
    }
    const [, name, tex] = match;
    if (!pictureName.test(name)) {
      errors.push(`${fileName}:${line}: "${name}" is no picture name ending in .bmp`);
      return;
    }
    const key = name.toLowerCase();
    if (seen.has(key)) {
      errors.push(`${fileName}:${line}: "${name}" repeats line ${seen.get(key)} (names ignore case)`);
      return;
    }
    seen.set(key, line);
    entries.push({line, name, tex});
  });
  return {entries, errors};
}

function loadMathJax(modulesFolder) {
  const require = createRequire(path.join(path.resolve(modulesFolder), 'package.json'));
  require('mathjax-full/js/input/tex/ams/AmsConfiguration.js');
  require('mathjax-full/js/input/tex/textmacros/TextMacrosConfiguration.js');
  const {mathjax} = require('mathjax-full/js/mathjax.js');
  const {TeX} = require('mathjax-full/js/input/tex.js');
  const {SVG} = require('mathjax-full/js/output/svg.js');
  const {liteAdaptor} = require('mathjax-full/js/adaptors/liteAdaptor.js');
  const {RegisterHTMLHandler} = require('mathjax-full/js/handlers/html.js');

  const adaptor = liteAdaptor();
  RegisterHTMLHandler(adaptor);
  const tex = new TeX({
    packages: ['base', 'ams', 'textmacros'],
    formatError: (jax, error) => { throw error; },
  });
  // fontCache 'none' writes every glyph as its own path: no <use> references to resolve.
  const svg = new SVG({fontCache: 'none'});
  const document = mathjax.document('', {InputJax: tex, OutputJax: svg});
  return (math) => {
    const node = document.convert(math, {display: true, em: 16, ex: 8, containerWidth: 100000});
    return adaptor.outerHTML(adaptor.firstChild(node));
  };
}

// MathJax draws in units of 1/1000 em. The root element is replaced by one with whole-pixel
// width and height and a viewBox widened by the margin, so that one em is exactly em pixels.
export function frameSvg(svg, em, pad) {
  const root = /^<svg\b[^>]*>/.exec(svg);
  if (!root) throw new Error('the typesetter gave no SVG element');
  const viewBox = /viewBox="([^"]+)"/.exec(root[0]);
  if (!viewBox) throw new Error('the SVG has no viewBox');
  const [minX, minY, width, height] = viewBox[1].trim().split(/[\s,]+/).map(Number);
  if (![minX, minY, width, height].every(Number.isFinite) || width <= 0 || height <= 0) {
    throw new Error(`the SVG has an empty or bad viewBox "${viewBox[1]}"`);
  }
  if ((svg.match(/<svg\b/g) || []).length !== 1) {
    throw new Error('the formula needs nested SVG elements (equation tags, line breaks), which are not supported');
  }
  const text = /<text\b[^>]*>([^<]*)<\/text>/.exec(svg);
  if (text) {
    throw new Error(`"${text[1]}" has no glyph in the TeX fonts; write accents as TeX (\\'a, \\~a) inside \\text{}`);
  }
  const unit = 1000 / em;
  const pixelWidth = Math.ceil(width / unit - 1e-6) + 2 * pad;
  const pixelHeight = Math.ceil(height / unit - 1e-6) + 2 * pad;
  const boxWidth = pixelWidth * unit;
  const boxHeight = pixelHeight * unit;
  const left = minX - (boxWidth - width) / 2;
  const top = minY - (boxHeight - height) / 2;
  const number = (x) => Number(x.toFixed(3)).toString();
  const newRoot = `<svg xmlns="http://www.w3.org/2000/svg" width="${pixelWidth}" height="${pixelHeight}" ` +
                  `viewBox="${number(left)} ${number(top)} ${number(boxWidth)} ${number(boxHeight)}">`;
  return newRoot + svg.slice(root[0].length).replace(/currentColor/g, '#000000') + '\n';
}

function writeIfChanged(file, content) {
  if (fs.existsSync(file) && fs.readFileSync(file, 'utf8') === content) return;
  fs.writeFileSync(file, content);
}

function main() {
  const options = parseArguments(process.argv.slice(2));
  const {entries, errors} = readCatalogue(fs.readFileSync(options.catalogue, 'utf8'), options.catalogue);
  const typeset = loadMathJax(options.modules);
  fs.mkdirSync(options.out, {recursive: true});

  const made = new Set();
  for (const entry of entries) {
    try {
      const svg = frameSvg(typeset(entry.tex), options.em, options.pad);
      const file = entry.name.replace(/\.bmp$/i, '') + '.svg';
      writeIfChanged(path.join(options.out, file), svg);
      made.add(file);
    } catch (error) {
      errors.push(`${options.catalogue}:${entry.line}: ${entry.name}: ${error.message}`);
    }
  }
  for (const file of fs.readdirSync(options.out)) {
    if (file.endsWith('.svg') && !made.has(file)) fs.unlinkSync(path.join(options.out, file));
  }
  if (errors.length > 0) {
    for (const error of errors) console.error(error);
    process.exit(1);
  }
  console.log(`typeset ${made.size} formula pictures at ${options.em} px per em`);
}

try {
  main();
} catch (error) {
  console.error(`typeset.mjs: ${error.message}`);
  process.exit(1);
}

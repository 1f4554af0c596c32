// The page in headless Chromium, from file:// as an engineer opens it: the
// worked example's figures of both models and SECTION against mphi's bytes,
// a refused value at its field with no result left on show, a link's query
// reproducing a calculation, the interaction diagrams, and not one console
// error. Writes the screenshot the README shows beside the page.
// node page_test.mjs PAGE.html WORKED_SECTION
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import puppeteer from "puppeteer-core";

const [pagePath, sectionPath] = process.argv.slice(2);
const url = "file://" + pagePath;
const failures = [];
const check = (ok, what) => { if (!ok) failures.push(what); };
const near = (value, want, tolerance) => Math.abs(Number(value) - want) <= tolerance;

const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});
const page = await browser.newPage();
await page.setViewport({ width: 1280, height: 1000 });
const errors = [];
page.on("console", m => { if (m.type() === "error") errors.push(m.text()); });
page.on("pageerror", e => errors.push(e.message));

async function open(query) {
  await page.goto(url + query);
  return settle();
}
async function settle() {
  await page.waitForSelector("body[data-state=done], body[data-state=refused]", { timeout: 30000 });
  return page.$eval("body", b => b.dataset.state);
}
const figure = id => page.$eval("#fig-" + id, c => c.dataset.value);
const text = selector => page.$eval(selector, e => e.textContent);
// A link gives every value of the section or none: the worked example's,
// with some changed.
const WORKED = { b: 40, h: 35, clearb1cm: 5, r: 0.02, dcm: 1.9, dbcm: 1.3, sccm: 10, fc: 0.21,
                 fy: 4.2, fsy: 2.8, Es: 2100, P0: 100 };
const worked = changes => "?" + new URLSearchParams({ ...WORKED, ...changes }).toString();

// The worked example: the page opens on it.
check(await open("") === "done", "the worked example did not compute");
check(near(await figure("Mu"), 2107.559, 5e-4), "Mu");
check(near(await figure("Mp"), 2035.974, 5e-3), "Caltrans Mp");
check(near(await figure("mu-caltrans"), 1.631, 5e-4), "Caltrans mu_phi");
check(near(await figure("Mn"), 1959.724, 5e-3), "Priestley Mn");
check(near(await figure("mu-priestley"), 1.628, 5e-4), "Priestley mu_phi");
check((await page.$eval("#end", e => e.dataset.end)) === "0.8Mu", "end of the curve");
// The assessment model beside it: the worked figures.
check((await page.$eval("#end", e => e.dataset.assessmentEnd)) === "core_crushing", "assessment end");
check(near(await figure("a-peak-M"), 2029.35, 5e-3), "assessment peak");
check(near(await figure("a-mu-phi-u"), 13.949, 5e-4), "assessment mu_phi");
check((await page.$$("#plot svg polyline.assessment")).length === 1, "both curves on one chart");
const section = await page.$eval("#dl-SECTION", async a => (await fetch(a.href)).text());
check(section === readFileSync(sectionPath, "latin1"), "SECTION differs from mphi's bytes");
check((await page.$eval("#dl-SECTION", a => a.download)) === "SECTION", "SECTION's file name");
for (const name of ["SECTION-csv", "SECTION-json", "SECTION-svg", "interaction-svg", "sweep-csv",
                    "assessment-json", "assessment-sweep-csv"]) {
  check((await page.$$("#dl-" + name)).length === 1, name + " download missing");
}
check((await page.$$("#interaction svg polyline.mu")).length === 2, "interaction diagrams missing");
check((await page.$$("#spec-plot svg polyline.caltrans")).length === 1, "M-phi plot missing");
await page.screenshot({ path: join(dirname(pagePath), "page.png") });

// Typing debounces, recomputes and keeps the query in step.
await page.$eval("#in-L", i => { i.value = "200"; i.dispatchEvent(new Event("input")); });
check(await settle() === "done", "the drift did not compute");
check(near(await figure("mu-delta"), 1.2749, 5e-4), "drift mu_delta");
check(near(await figure("a-drift-ultimate"), 6.936, 5e-3), "assessment drift");
check(new URL(page.url()).searchParams.get("L") === "200", "the query does not follow the form");

// A refused value shows the data check's reason at its field.
check(await open(worked({ r: 2 })) === "refused", "r = 2 was not refused");
const reason = await page.$eval("#field-r .error", e => e.textContent);
check(reason.includes("r = 2: main steel area exceeds the tie-confined core"), "reason at r: " + reason);
check((await page.$$("#figures td")).length === 0 && (await page.$$("#downloads a")).length === 0,
      "a refused form leaves figures or downloads on show");
check(await open(worked({ fc: 28 })) === "refused", "fc in MPa was not refused");
check((await page.$eval("#field-fc .error", e => e.textContent)).includes("fc is in T/cm2 (0.28, not 28)"),
      "no unit hint at fc");
check(await open("?model=assessment&bars_face=2.5") === "refused", "2.5 bars were not refused");
check((await page.$eval("#field-bars_face .error", e => e.textContent)).includes("whole number"),
      "reason at bars_face");
check(await open(worked({ fc: "0,21" })) === "refused", "a decimal comma was not refused");
check((await page.$eval("#field-fc .error", e => e.textContent)).includes("is not a number"),
      "reason at fc");

// A link reproduces a calculation: column C2 of examples/columns.csv.
check(await open("?b=50&h=50&clearb1cm=5&r=0.024&dcm=2.5&dbcm=1.3&sccm=10&fc=0.28&fy=4.2&fsy=2.8" +
                 "&Es=2040&P0=250") === "done", "the query's section did not compute");
check(near(await figure("Mu"), 7250.104, 5e-4), "the query's Mu");
check((await page.$eval("#in-b", i => i.value)) === "50", "the query did not fill the form");
// The length in the results' length: 2 m in si is the worked 200 cm, and
// 200 there is refused at L, naming the unit.
check(await open("?units=si&L=2") === "done", "L = 2 m did not compute");
check(near(await figure("mu-delta"), 1.2749, 5e-4), "drift at 2 m");
check((await page.$eval("#field-L .unit", e => e.textContent)) === "m", "L's unit in si");
check(await open("?units=si&L=200") === "refused", "L = 200 m was not refused");
check((await page.$eval("#field-L .error", e => e.textContent)).includes(
      "L = 200 m is 571 times the section depth h = 0.35 m"), "the reason at L");
// Data that runs but looks wrong: a warning, at its field too.
check(await open(worked({ dcm: 9 })) === "done", "a 9 cm bar did not compute");
check((await page.$eval("#end", e => e.textContent)).includes(
      "Warning: dcm = 9 cm is more than a sixth of the section's smaller side (h = 35 cm): is it in mm?"),
      "no warning of the bar");
check((await page.$eval("#field-dcm .warned", e => e.textContent)).includes("a sixth"),
      "the warning at dcm");
// The results in si: kN.m for T.cm, 9.81 kN for a ton.
check(await open("?units=si") === "done", "si did not compute");
check(near(await figure("Mu"), 2107.559 * 0.0981, 5e-4), "Mu in kN.m");
check(near(await figure("a-peak-M"), 2029.35 * 0.0981, 5e-3), "assessment peak in kN.m");
// The explicit-bar column, the assessment model alone.
check(await open("?b=60&h=60&clearb1cm=5&r=0.0164&dcm=2.5&dbcm=1.3&sccm=10&fc=0.28&fy=4.2&fsy=2.8" +
                 "&Es=2040&P0=201.6&L=300&model=assessment&bars_face=4&bars_side=2") === "done",
      "the explicit bars did not compute");
check(near(await figure("a-peak-M"), 9531.58, 2e-2), "explicit bars' peak");
check(near(await figure("a-mu-phi-dc"), 11.179, 5e-4), "explicit bars' mu_phi");
check(near(await figure("a-drift-damage_control"), 4.3527, 5e-4), "explicit bars' flexural drift");
check(near(await figure("a-cap-drift"), 3.8029, 5e-4), "explicit bars' drift capacity");
check((await page.$eval("#figures", t => t.textContent)).includes("Drift capacity, by shear"),
      "the governing mode");
check((await page.$$("#dl-SECTION")).length === 0, "SECTION offered for the assessment model");
// The bridge column: a circle with a spiral. Both models asked, the
// specified one stands aside; the drawing shows its 12 bars and spiral.
check(await open("?shape=circular&D=60&n_bars=12&clearb1cm=4&dcm=2.5&dbcm=1.3&sccm=8&fc=0.35" +
                 "&fy=4.2&fsy=4.2&Es=2040&P0=150&L=300") === "done", "the circle did not compute");
check(near(await figure("a-peak-M"), 7619.43, 5e-3), "the circle's peak");
check(near(await figure("a-cap-drift"), 5.4551, 5e-4), "the circle's drift capacity");
check((await page.$eval("#field-r", e => e.style.display)) === "none", "r offered for a circle");
check((await page.$$("#section-drawing svg circle.bar")).length === 12, "the drawing's bars");
check((await page.$$("#section-drawing svg circle.ties")).length === 1, "the drawing's spiral");
check(await open("?shape=circular&D=60&n_bars=3&clearb1cm=4&dcm=2.5&dbcm=1.3&sccm=8&fc=0.35" +
                 "&fy=4.2&fsy=4.2&Es=2040&P0=150&model=assessment") === "refused", "3 bars ran");
check((await page.$eval("#field-n_bars .error", e => e.textContent)).includes("at least 4 bars"),
      "the reason at n_bars");

// The column in its frame: double curvature is two cantilevers of half the
// length (every drift the same, the displacement twice), and the hinges are
// drawn and offered, with ASCE 41's a.
check(await open("?L=200&model=assessment") === "done", "the cantilever did not compute");
const single = { drift: await figure("a-drift-ultimate"), delta: await figure("a-delta-ultimate"),
                 a: await figure("a-asce41-a"), cap: await figure("a-cap-drift") };
check(near(single.a, 0.02466, 1e-5), "ASCE 41's a: " + single.a);
check((await page.$$("#assessment-hinge svg polyline.hinge-curve")).length === 1 &&
      (await page.$$("#assessment-hinge svg polyline.hinge-asce41")).length === 1, "the hinges");
check((await page.$$("#dl-assessment-hinge-csv")).length === 1, "the hinge's download");
const hinge = await page.$eval("#dl-assessment-hinge-csv", async a => (await fetch(a.href)).text());
check(hinge.startsWith("source,point,theta_p_rad,M_Tcm,M_over_My\n"), "the hinge's CSV");
check(await open("?L=400&bending=double&model=assessment") === "done", "double did not compute");
check((await page.$eval("#in-bending", i => i.value)) === "double", "the bending in the form");
check(await figure("a-drift-ultimate") === single.drift && await figure("a-cap-drift") === single.cap &&
      await figure("a-asce41-a") === single.a, "double curvature's drifts");
check(Number(await figure("a-delta-ultimate")) === 2 * Number(single.delta),
      "double curvature's displacement");

// The answer first: a card per model, the assessment model's open and
// first, the specified one folded, saying what it is for.
check(await open("?L=200") === "done", "the worked column did not compute");
const cards = await page.$$eval(".card", cs => cs.map(c => [c.id, c.open]));
check(JSON.stringify(cards) === '[["card-assessment",true],["card-spec",false]]', "cards: " + cards);
check((await text("#card-assessment")).includes("Drift capacity 4.32 %, governed by shear") &&
      (await text("#card-assessment")).includes("ASCE 41-17: a = 0.0247, b = 0.0410 rad"),
      "the assessment card: " + await text("#card-assessment"));
check((await text("#card-spec")).includes("byte for byte"), "the specified card's purpose");
check((await page.$$(".card .alarm")).length === 0, "a flexure column alarmed");
check(await page.$eval("#field-clearb1cm label", l => l.textContent) ===
      "cover to the tie centre line (clearb1cm)", "labels in words first");
check(await page.$eval("#in-shape", s => {
  const ruler = document.body.appendChild(document.createElement("span"));
  ruler.style.font = getComputedStyle(s).font;
  ruler.textContent = "rectangular";
  const fits = ruler.offsetWidth + 20 <= s.clientWidth;  // beside the arrow
  ruler.remove();
  return fits;
}), "the shape list cuts its words");
check((await page.$$("#assessment-plot svg polyline.shear-strength")).length === 1 &&
      (await page.$$("#assessment-plot svg polyline.hinge-asce41-v")).length === 1,
      "the V-delta panel draws no Vn0 or no ASCE 41 hinge");
check((await page.$$("#interaction svg polyline.own-load")).length === 2,
      "the P-M diagrams mark no load");
// The school column of examples/, by a link in kgf/cm2 with D-bars: the
// report's figures, the units kept in the link; shear stands out.
check(await open("?b=50&h=50&dcm=D25&bars_face=4&bars_side=2&clearb1cm=4.5&dbcm=D10&sccm=25" +
                 "&fc=210&fc_unit=kgf%2Fcm2&fy=4200&fy_unit=ksc&fsy=2800&fsy_unit=ksc" +
                 "&Es=2040000&Es_unit=ksc&P0=1177.2&P0_unit=kN&L=300&model=assessment") === "done",
      "the school column did not compute");
check(near(await figure("a-cap-drift"), 2.383, 5e-4), "the school column's capacity");
check((await page.$eval("#unit-fc", u => u.value)) === "kgf/cm2", "fc's unit from the link");
check((await text(".card .alarm")).includes("shear may end its drift"), "no shear alarm");
await page.$eval("#in-sccm", i => { i.value = "20"; i.dispatchEvent(new Event("input")); });
check(await settle() === "done" &&
      new URL(page.url()).searchParams.get("fc_unit") === "kgf/cm2", "the link lost fc's unit");
check(await open("?units=si") === "done" && (await text("#units-note")).includes("kN, m and MPa (si)"),
      "the header's units");
// A link that misspells a name or leaves a value out says so and computes
// nothing.
check(await open("?b=50&fcc=0.3") === "refused", "a broken link computed");
const linkError = await text("#link-error");
check(linkError.includes("\u201cfcc\u201d, which is no value of this page (did you mean fc?)") &&
      linkError.includes("the link gives no h, dcm,"), "the link's faults: " + linkError);
check((await page.$$("#field-h.refused")).length === 1 && (await page.$$("#figures td")).length === 0,
      "the missing field unmarked, or figures on show");
// Printed: one A4 report of the values, cards and pictures, no controls.
check(await open("?L=200") === "done", "the worked column did not compute again");
await page.emulateMediaType("print");
check(await page.$eval("#in-fc", i => getComputedStyle(i).display) === "none" &&
      await page.$eval("#field-fc .printed", p => getComputedStyle(p).display) !== "none",
      "the printed page shows controls, not values");
const pdf = Buffer.from(await page.pdf({ format: "A4" })).toString("latin1");
const pages = (pdf.match(/\/Type\s*\/Page[^s]/g) || []).length;
check(pages >= 1 && pages <= 6 && /MediaBox\s*\[0 0 595\.\d+ 841\.\d+\]/.test(pdf),
      "the printed report: " + pages + " pages");
await page.emulateMediaType("screen");

check(errors.length === 0, "console errors: " + errors.join(" | "));
await browser.close();
if (failures.length > 0) {
  console.log("page: " + failures.length + " failed:\n  " + failures.join("\n  "));
  process.exit(1);
}
console.log("page: 0 failed");

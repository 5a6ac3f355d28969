// tavelo's page in headless Chromium, against the Linux build run on the same input:
// a typed session, files uploaded and read, written and downloaded, the canvas and
// the PNG, bad files, Stop during a long RESOUDRE, a reload in the middle of a
// computation, the page offline, storage refused by the browser, and the page
// without cross-origin isolation. Prints the page's sizes and load time, and the
// RESOUDRE/AJUSTER timings against the Linux build.
//
//   node --experimental-websocket page.mjs DIST_WEB TAVELO_LINUX SOURCES
// Exit status 77 (skipped) without the page or Chromium.
//
// Each step is bounded: one that does not end in its time fails, says what the
// page's threads were doing (their stacks, from the debugger), and ends the run;
// the whole run is bounded too (TAVELO_PAGE_SECONDES, 300 by default).
import {spawnSync} from "node:child_process";
import {existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {inflateSync} from "node:zlib";
import {CHROMIUM, lance, navigateur, page, termine} from "./cdp.mjs";

const [dist, natif, sources] = process.argv.slice(2);
const chromium = CHROMIUM.find((c) => existsSync(c));
const deux = ["tavelo-mt.wasm", "tavelo-ancien-st.wasm"].every((n) => existsSync(join(dist || "", n)));
if (!deux || !chromium || typeof WebSocket === "undefined") {
  console.log("tavelo: page test skipped: " + (!chromium ? "no chromium-headless-shell" :
              typeof WebSocket === "undefined" ? "node has no WebSocket" :
              "no dist/web with both programs, mt and st (make web)"));
  process.exit(77);
}
const attente = (ms) => new Promise((r) => setTimeout(r, ms));
let passes = 0, echecs = 0;
function verifie(nom, ok, detail) {
  if (ok) passes++; else echecs++;
  console.log((ok ? "ok - " : "not ok - ") + nom + (ok || !detail ? "" : "\n  " + String(detail).slice(0, 2000)));
}

// The Linux build on the same lines, in a folder holding the same files: its output and files.
function linux(lignes, fichiers = {}) {
  const d = mkdtempSync(join(tmpdir(), "tavelo-linux-"));
  for (const [n, b] of Object.entries(fichiers)) writeFileSync(join(d, n), b);
  const t0 = process.hrtime.bigint();
  const r = spawnSync(natif, [], {cwd: d, input: Buffer.from(lignes.join("\n") + "\n", "latin1"),
                                  env: {...process.env, DISPLAY: ""}, maxBuffer: 1 << 26});
  const ms = Number(process.hrtime.bigint() - t0) / 1e6;
  const laisses = {};
  for (const n of readdirSync(d)) laisses[n] = readFileSync(join(d, n));
  rmSync(d, {recursive: true, force: true});
  return {sortie: r.stdout, fichiers: laisses, ms};
}

// A small PNG reader (8-bit RGB/RGBA): the pixels as 0xRRGGBB.
function png(b) {
  let pos = 8, idat = [], w, h, ct;
  while (pos < b.length) {
    const n = b.readUInt32BE(pos), k = b.toString("latin1", pos + 4, pos + 8), c = b.subarray(pos + 8, pos + 8 + n);
    if (k === "IHDR") { w = c.readUInt32BE(0); h = c.readUInt32BE(4); ct = c[9]; }
    if (k === "IDAT") idat.push(c);
    pos += 12 + n;
  }
  const bpp = ct === 6 ? 4 : 3, brut = inflateSync(Buffer.concat(idat)), s = w * bpp;
  const px = new Uint32Array(w * h), prec = Buffer.alloc(s), lig = Buffer.alloc(s);
  for (let y = 0; y < h; y++) {
    const f = brut[y * (s + 1)], src = brut.subarray(y * (s + 1) + 1, (y + 1) * (s + 1));
    for (let i = 0; i < s; i++) {
      const a = i >= bpp ? lig[i - bpp] : 0, u = prec[i], c = i >= bpp ? prec[i - bpp] : 0;
      const p = a + u - c, pa = Math.abs(p - a), pb = Math.abs(p - u), pc = Math.abs(p - c);
      const pr = [0, a, u, (a + u) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? u : c][f];
      lig[i] = (src[i] + pr) & 0xff;
    }
    for (let x = 0; x < w; x++) px[y * w + x] = (lig[x * bpp] << 16) | (lig[x * bpp + 1] << 8) | lig[x * bpp + 2];
    lig.copy(prec);
  }
  return {w, h, px};
}

function serveur(dossier, port, options = []) {
  const p = lance("python3", [join(sources, "tools/web/serveur.py"), dossier, String(port), ...options],
                  {stdio: ["ignore", "pipe", "inherit"]});
  return new Promise((ok, ko) => {
    const t = setTimeout(() => ko(new Error("the server on port " + port + " did not start in 10 s")), 10000);
    p.stdout.once("data", () => { clearTimeout(t); ok(p); });
    p.once("exit", (c) => { clearTimeout(t); ko(new Error("the server on port " + port + " ended (" + c + ")")); });
  });
}

// The page's side of a session.
function session(p) {
  const ev = async (expr, ms = 30000) => {
    const r = await p.envoie("Runtime.evaluate", {expression: expr, awaitPromise: true, returnByValue: true}, ms);
    if (r.exceptionDetails) throw new Error(expr.slice(0, 80) + ": " + r.exceptionDetails.text + " " +
                                            JSON.stringify(r.exceptionDetails.exception || {}).slice(0, 300));
    return r.result.value;
  };
  return {
    ev, lignes: [],
    // A fresh program: the page opened at url, until it waits for the first line.
    async ouvre(url) {
      const t0 = Date.now();
      await p.envoie("Page.navigate", {url});
      while (Date.now() - t0 < 20000) {
        if (await ev("!!(window.tavelo && tavelo.attend())", 5000).catch(() => false)) return Date.now() - t0;
        await attente(20);
      }
      throw new Error("the page did not start in 20 s: " + url);
    },
    // Types the lines and waits (at most ms) until the program asks for the next one.
    async tape(lignes, ms = 60000) {
      this.lignes.push(...lignes);
      const t0 = Date.now();
      await ev("[" + lignes.map((l) => JSON.stringify(l)).join(",") + "].forEach((l) => tavelo.tape(l))");
      await attente(5);
      while (!(await ev("tavelo.attend()"))) {
        if (Date.now() - t0 > ms) throw new Error("no answer in " + ms + " ms to " + lignes.slice(-3).join("; "));
        await attente(5);
      }
      return Date.now() - t0;
    },
    sortie: async () => Buffer.from(await ev("tavelo.etat.octets")),
    fichier: async (n) => {
      const v = await ev(`(() => { try { return Array.from(tavelo.etat.mod.FS.readFile("/fichiers/${n}")); } catch (e) { return null; } })()`);
      return v && Buffer.from(v);
    },
    fichiers: () => ev(`tavelo.etat.mod.FS.readdir("/fichiers").filter((n) => n[0] !== ".").sort()`),
    avis: () => ev(`document.getElementById("avis").textContent`),
    async envoie(chemins) {
      const {root} = await p.envoie("DOM.getDocument");
      const {nodeId} = await p.envoie("DOM.querySelector", {nodeId: root.nodeId, selector: "#envoi"});
      await p.envoie("DOM.setFileInputFiles", {nodeId, files: chemins});
      const noms = chemins.map((c) => c.split("/").pop().toUpperCase());
      for (let i = 0; i < 250; i++) {
        const l = await this.fichiers();
        if (noms.every((n) => l.includes(n))) return;
        await attente(20);
      }
      throw new Error("upload not seen in 5 s: " + noms);
    },
  };
}

// What the page's threads are doing: for a step that did not end. The debugger
// is on from the start (a page whose thread is held up no longer answers its
// enabling), and a pause is answered even by a thread that never yields.
async function temoin(port) {
  const d = await page(port);
  const fils = new Map(), journal = [];
  const note = (q, sid) => { journal.push((fils.get(sid) || "page") + ": " + q); if (journal.length > 40) journal.shift(); };
  d.sur("Runtime.exceptionThrown", (q, sid) => note(q.exceptionDetails.text + " " +
        ((q.exceptionDetails.exception || {}).description || "").slice(0, 300), sid));
  d.sur("Runtime.consoleAPICalled", (q, sid) => note(q.type + " " + q.args.map((a) => a.value ?? a.description).join(" ").slice(0, 300), sid));
  d.sur("Target.attachedToTarget", (t) => {
    if (t.targetInfo.type === "service_worker") {  // left to run as it would
      d.envoie("Runtime.runIfWaitingForDebugger", {}, 5000, t.sessionId).catch(() => {});
      d.envoie("Target.detachFromTarget", {sessionId: t.sessionId}, 5000).catch(() => {});
      return;
    }
    fils.set(t.sessionId, t.targetInfo.type + " " + t.targetInfo.targetId.slice(0, 6));
    for (const m of ["Runtime.enable", "Debugger.enable", "Runtime.runIfWaitingForDebugger"])
      d.envoie(m, {}, 5000, t.sessionId).catch(() => {});
  });
  d.sur("Target.detachedFromTarget", (t) => fils.delete(t.sessionId));
  await d.envoie("Runtime.enable");
  await d.envoie("Debugger.enable");
  await d.envoie("Target.setAutoAttach", {autoAttach: true, waitForDebuggerOnStart: false, flatten: true});
  const pile = async (sid) => {
    const vu = new Promise((ok) => d.sur("Debugger.paused", (q, si) => { if (si === sid) ok(q); }));
    await d.envoie("Debugger.pause", {}, 3000, sid).catch(() => {});
    const q = await Promise.race([vu, attente(3000).then(() => null)]);
    if (!q) {  // the pause asked for would stop it later: asked no more
      await d.envoie("Debugger.disable", {}, 3000, sid).catch(() => {});
      await d.envoie("Debugger.enable", {}, 3000, sid).catch(() => {});
      return "not running (idle, or never started)";
    }
    d.envoie("Debugger.resume", {}, 3000, sid).catch(() => {});
    return q.callFrames.map((f) => (f.functionName || "(anonymous)") +
      (/\.js$/.test(f.url) ? "@" + f.url.split("/").pop() + ":" + (f.location.lineNumber + 1) : "")).join(" < ");
  };
  return {
    // fn with the debugger off, which would slow the program down.
    async silence(fn) {
      const tous = [undefined, ...fils.keys()];
      for (const sid of tous) await d.envoie("Debugger.disable", {}, 5000, sid).catch(() => {});
      try {
        return await fn();
      } finally {
        for (const sid of tous) await d.envoie("Debugger.enable", {}, 5000, sid).catch(() => {});
      }
    },
    async dit() {
      console.log("# the page's thread: " + await pile(undefined));
      for (const [sid, nom] of fils) console.log("# " + nom + ": " + await pile(sid));
      console.log("# the page's console:\n#   " + (journal.join("\n#   ") || "(nothing)"));
    },
  };
}

// A step: bounded; one that fails or does not end says what the page was doing
// and ends the run (what comes next needs it).
let temoins, b;
async function etape(nom, fn, ms = 60000) {
  const t0 = Date.now();
  let t;
  try {
    return await Promise.race([fn(), new Promise((ok, ko) => {
      t = setTimeout(() => ko(new Error("did not end in " + ms + " ms")), ms);
    })]);
  } catch (e) {
    verifie("step '" + nom + "' ran to its end (" + (Date.now() - t0) + " ms)", false, e.stack);
    if (temoins) await temoins.dit().catch((x) => console.log("# no stacks: " + x.message));
    console.log("# chromium said:\n" + b.erreurs().split("\n").slice(-15).join("\n"));
    throw new Error("stopped at step '" + nom + "'");
  } finally {
    clearTimeout(t);
    console.log("# step '" + nom + "': " + (Date.now() - t0) + " ms");
  }
}

// Networks for Stop and for the timings, as typed lines.
const sansFin = (l) => l && !/^(#|RESOUDRE|TERMINER)/.test(l);
function bruite(ninc, nobs) {
  const prog = `import random, sys; sys.path.insert(0, ${JSON.stringify(join(sources, "tests/outils"))})
import reseau_bruite
print("\\n".join(reseau_bruite.reseau(random.Random(26), ${ninc}, ${nobs})))`;
  return spawnSync("python3", ["-c", prog]).stdout.toString().split("\n").filter(sansFin);
}
const banc = (ninc, nobs) => spawnSync("python3", [join(sources, "bench/reseau.py"), String(ninc), String(nobs)])
  .stdout.toString().split("\n").filter(sansFin);

const serveurs = [];
const dossier = mkdtempSync(join(tmpdir(), "tavelo-page-"));
const delaiTotal = (Number(process.env.TAVELO_PAGE_SECONDES) || 300) * 1000;
const borne = setTimeout(() => {
  console.log("not ok - the page test ended within " + delaiTotal / 1000 + " s");
  process.exit(1);  // the browser and the servers are ended on the way out (cdp.mjs)
}, delaiTotal);
try {
  b = await navigateur(chromium);
  const p = await page(b.port);
  await p.envoie("Page.enable");
  await p.envoie("DOM.enable");
  await p.envoie("Runtime.enable");
  temoins = await temoin(b.port);
  const port = 18000 + (process.pid % 1000);
  serveurs.push(await serveur(dist, port));
  const url = "http://127.0.0.1:" + port + "/";
  const origine = url.slice(0, -1);
  const s = session(p);

  // Start-up: the banner, with no click; threads.
  let charge = 0;
  await etape("start-up", async () => {
    charge = await s.ouvre(url);
    const banniere = "# Logiciel de calculs topographiques\n# Tapez aide pour avoir de l'aide\n\n";
    verifie("the page starts tavelo at once, banner first, with threads",
            (await s.sortie()).toString("latin1") === banniere && (await s.ev("crossOriginIsolated")),
            (await s.sortie()).toString("latin1"));
  });
  const pret = await s.ev("tavelo.pret");

  // A typed session: the Linux bytes (the help's Latin-1 byte included).
  const tri = readFileSync(join(sources, "examples/TRILATERATION.TXT"));
  let ref;
  await etape("typed session", async () => {
    await s.tape(["sigmad?", "h=12~3", "h?", "aide", "ecrire(journal.txt)"]);
    await s.envoie([join(sources, "examples/TRILATERATION.TXT")]);
    await s.tape(["lire(trilateration.txt)", "precision", "ecrirecan(points.txt)", "ecriredessin(dessin.png)", "ecrire()"]);
    ref = linux(s.lignes, {"TRILATERATION.TXT": tri});
    const out = await s.sortie();
    verifie("a typed session and a file uploaded then read with LIRE print the Linux bytes",
            out.equals(ref.sortie), "page:\n" + out.toString("latin1") + "\nlinux:\n" + ref.sortie.toString("latin1"));
    for (const n of ["JOURNAL.TXT", "POINTS.TXT"]) {
      const f = await s.fichier(n);
      verifie("file " + n + " has the Linux bytes", f && ref.fichiers[n] && f.equals(ref.fichiers[n]),
              f && f.toString("latin1"));
    }
  });

  // Download: the file as the program wrote it.
  await etape("download", async () => {
    const dl = mkdtempSync(join(tmpdir(), "tavelo-dl-"));
    await p.envoie("Browser.setDownloadBehavior", {behavior: "allow", downloadPath: dl}).catch(() =>
      p.envoie("Page.setDownloadBehavior", {behavior: "allow", downloadPath: dl}));
    for (let i = 0; i < 100 && !(await s.ev(`!!document.querySelector('#liste a[data-nom="POINTS.TXT"]')`)); i++)
      await attente(50);
    await s.ev(`document.querySelector('#liste a[data-nom="POINTS.TXT"]').click()`);
    for (let i = 0; i < 100 && !existsSync(join(dl, "POINTS.TXT")); i++) await attente(50);
    await attente(100);
    verifie("a file written then downloaded has the program's bytes",
            existsSync(join(dl, "POINTS.TXT")) && readFileSync(join(dl, "POINTS.TXT")).equals(ref.fichiers["POINTS.TXT"]));
    rmSync(dl, {recursive: true, force: true});
  });

  // The canvas and the PNG: the same pixels; against the Linux PNG, the same points,
  // trail and ellipses (the names' boxes aside: the fonts differ).
  await etape("canvas and PNG", async () => {
    let toile;
    for (let i = 0; i < 50; i++) {  // the last change painted: nothing waits to be taken
      await attente(50);
      if (await s.ev("!tavelo.etat.mod._tavelo_image()")) break;
    }
    await attente(100);
    toile = await s.ev(`(() => { const c = document.getElementById("dessin");
      return Array.from(c.getContext("2d").getImageData(0, 0, c.width, c.height).data); })()`);
    const pw = png(await s.fichier("DESSIN.PNG")), pl = png(ref.fichiers["DESSIN.PNG"]);
    let egaux = pw.w === 544 && pw.h === 375, noirs = 0;
    for (let i = 0; egaux && i < pw.px.length; i++) {
      const c = (toile[4 * i] << 16) | (toile[4 * i + 1] << 8) | toile[4 * i + 2];
      egaux = c === pw.px[i];
      if (!c) noirs++;
    }
    verifie("the canvas shows the PNG's pixels, pixel for pixel (" + noirs + " black)", egaux && noirs > 0);
    const boites = await s.ev(`(() => { const m = tavelo.etat.mod;
      return Array.from(new Int32Array(m.HEAP32.buffer, m._tavelo_noms(), 4 * m._tavelo_nnoms())); })()`);
    const dansNom = (x, y) => {
      for (let k = 0; k < boites.length; k += 4)  // Cairo's names may be wider: twice the box
        if (x >= boites[k] - 4 && y >= boites[k + 1] - 4 && x < boites[k] + 2 * (boites[k + 2] - boites[k]) &&
            y < boites[k + 3] + 4) return true;
      return false;
    };
    let diff = 0, vus = 0;
    for (let y = 0; y < 375; y++)
      for (let x = 0; x < 544; x++) {
        if (dansNom(x, y)) continue;
        const a = pw.px[y * 544 + x], l = pl.px[y * 544 + x] & 0xffffff;
        if (!a || !l) vus++;
        if (a !== l) diff++;
      }
    verifie("points, trail and ellipses are the Linux PNG's pixels outside the names (" + vus + " black compared)",
            diff === 0 && vus > 50 && boites.length >= 4, diff + " pixels differ");
  });

  // Bad files: binary and oversized ones read with LIRE, LIRECAN, LIRECSV as on Linux.
  await etape("bad files", async () => {
    const bin = Buffer.alloc(4096);
    for (let i = 0; i < bin.length; i++) bin[i] = (i * 131 + 7) & 0xff;
    const long = Buffer.from("X(A)=" + "1".repeat(5000) + "\nA 1 2 3\nx(b)=" + "2".repeat(40) + "\n" +
                             Array.from({length: 1005}, (_, i) => "P" + i + "," + i + ",2\n").join(""));
    writeFileSync(join(dossier, "binaire.bin"), bin);
    writeFileSync(join(dossier, "long.txt"), long);
    await s.envoie([join(dossier, "binaire.bin"), join(dossier, "long.txt")]);
    const avant = (await s.sortie()).length;
    await s.tape(["lire(binaire.bin)", "lirecan(binaire.bin)", "lirecsv(binaire.bin)", "lirecan(long.txt)",
                  "lirecsv(long.txt)", "nouveau"]);
    const refm = linux(s.lignes, {"TRILATERATION.TXT": tri, "BINAIRE.BIN": bin, "LONG.TXT": long});
    const outm = await s.sortie();
    verifie("binary and oversized uploads read with LIRE, LIRECAN, LIRECSV: the Linux refusals",
            outm.equals(refm.sortie) && outm.length > avant,
            outm.subarray(avant).toString("latin1").slice(0, 1500) + "\n--- linux:\n" +
            refm.sortie.subarray(avant).toString("latin1").slice(0, 1500));
  });

  // A long RESOUDRE, in a fresh program (the tables hold that network alone):
  // stopped by Stop, the page answering meanwhile.
  await etape("Stop", async () => {
    await s.ouvre(url);
    await s.tape(bruite(90, 290));
    const avant = (await s.sortie()).length;
    await s.ev(`tavelo.tape("resoudre")`);
    await attente(150);
    const t1 = Date.now();
    const vivante = await s.ev("1 + 1");
    const reponse = Date.now() - t1;
    const encours = !(await s.ev("tavelo.attend()"));
    // Stop, pressed again until the computation has seen it or has ended.
    let arretee = false;
    for (let i = 0; i < 400; i++) {
      await s.ev(`document.getElementById("arret").click()`);
      await attente(25);
      if (await s.ev("tavelo.attend()")) {
        arretee = (await s.sortie()).toString("latin1").endsWith("# Calcul interrompu\n");
        break;
      }
    }
    verifie("Stop during a long RESOUDRE: # Calcul interrompu, the page answering meanwhile (" + reponse + " ms)",
            encours && arretee && vivante === 2 && reponse < 1000,
            "running when Stop was pressed: " + encours + "\n" + (await s.sortie()).subarray(avant).toString("latin1").slice(-600));
  }, 90000);

  // RESOUDRE and AJUSTER on 40 points and 160 observations, each in a fresh program,
  // against the Linux build (its times less the reading of the network).
  const mesures = {};
  await etape("timings", () => temoins.silence(async () => {
    const reseau = banc(40, 160);
    for (const c of ["resoudre", "ajuster"]) {
      await s.ouvre(url);
      await s.tape(reseau);
      const a = (await s.sortie()).length;
      mesures[c] = await s.tape([c], 120000);
      const enPage = (await s.sortie()).subarray(a);
      const n = linux([...reseau, c]), n0 = linux(reseau);
      mesures[c + "_linux"] = Math.max(0, Math.round(n.ms - n0.ms));
      verifie(c.toUpperCase() + " on 40 points in the page prints the Linux bytes",
              enPage.equals(n.sortie.subarray(n0.sortie.length)), enPage.toString("latin1").slice(0, 600));
    }
    mesures.fils = await s.ev("navigator.hardwareConcurrency");
  }), 150000);

  // Files kept across reloads, even one in the middle of a computation.
  await etape("reload during a computation", async () => {
    await s.ouvre(url);
    await s.tape([...bruite(90, 290), "ecrirecan(avant.txt)"]);
    const avantTxt = await s.fichier("AVANT.TXT");
    await s.ev(`tavelo.tape("resoudre")`);
    await attente(200);
    const encours = !(await s.ev("tavelo.attend()"));
    await s.ouvre(url);
    const apres = await s.fichiers();
    const avantApres = await s.fichier("AVANT.TXT");
    verifie("a reload, in the middle of a computation, keeps every file written",
            ["AVANT.TXT", "DESSIN.PNG", "JOURNAL.TXT", "POINTS.TXT", "TRILATERATION.TXT"].every((n) => apres.includes(n)) &&
            encours && avantTxt && avantApres && avantApres.equals(avantTxt),
            "running at the reload: " + encours + "; files: " + apres.join(" "));
  });

  // Offline: the server gone, the page comes back from its service worker.
  let chargeCache = 0;
  await etape("offline", async () => {
    await s.ev("navigator.serviceWorker.ready.then(() => true)", 10000);
    await termine(serveurs.shift());
    let horsLigne = false, raison = "";
    try {
      chargeCache = await s.ouvre(url);
      const a = (await s.sortie()).length;
      await s.tape(["h=5", "h?"]);
      const sortie = (await s.sortie()).subarray(a).toString("latin1"), fichiers = await s.fichiers();
      horsLigne = sortie === "H=5.000000\n" && fichiers.includes("POINTS.TXT");
      raison = JSON.stringify(sortie) + "; files: " + fichiers.join(" ");
    } catch (e) { raison = e.message; }
    verifie("served again with the network cut, after a first visit, the page works and has its files", horsLigne, raison);
  });

  // Storage refused by the browser: the page says so. A quota override does not
  // make IndexedDB's writes fail in this browser; clearing the site's data while
  // the page is open does: the browser closes the page's database, and every
  // write after that is refused.
  await etape("storage refused", async () => {
    serveurs.push(await serveur(dist, port));
    await s.ouvre(url);
    const avant = await s.avis();
    await p.envoie("Storage.clearDataForOrigin", {origin: origine, storageTypes: "indexeddb"});
    await s.tape(["ecrirecan(plein.txt)"]);
    let avis = "";
    for (let i = 0; i < 100 && !/refuse de garder/.test(avis); i++) {
      await attente(50);
      avis = await s.avis();
    }
    const vu = await s.ev(`getComputedStyle(document.getElementById("avis")).display !== "none"`);
    verifie("storage refused by the browser is said on the page", !avant && vu &&
            /^Le navigateur refuse de garder les fichiers \(stockage plein ou refus\u00e9: \w+\): ils seront perdus/.test(avis),
            JSON.stringify([avant, avis, vu]));
  });

  // Without cross-origin isolation: one thread, said so, Stop not offered, the same bytes.
  await etape("without isolation", async () => {
    const port2 = port + 1;
    serveurs.push(await serveur(dist, port2, ["--sans-isolation"]));
    const s2 = session(p);
    await s2.ouvre("http://127.0.0.1:" + port2 + "/?ed=ancien");
    await s2.tape(["x(a)=0", "y(a)=0", "x(b)=100", "y(b)=0", "d(a,p)=60", "d(b,p)=70", "resoudre", "exp"]);
    const e2 = await s2.ev(`[crossOriginIsolated, document.getElementById("arret").disabled,
                              document.getElementById("avis").textContent]`);
    const refAncien = spawnSync(natif.replace(/tavelo$/, "tavelo-ancien"), [], {input: s2.lignes.join("\n") + "\n"});
    verifie("without COOP/COEP: tavelo-ancien in one thread, said so, no Stop, the Linux bytes",
            !e2[0] && e2[1] && /un seul fil/.test(e2[2]) && (await s2.sortie()).equals(refAncien.stdout),
            JSON.stringify(e2) + "\n" + (await s2.sortie()).toString("latin1"));
  });

  // Sizes and times, for the record.
  const taille = (n) => readFileSync(join(dist, n)).length;
  const gz = (n) => spawnSync("gzip", ["-9c", join(dist, n)], {maxBuffer: 1 << 26}).stdout.length;
  const fichiersPage = ["index.html", "app.js", "tavelo-mt.js", "tavelo-mt.worker.js", "tavelo-mt.wasm"];
  const tout = fichiersPage.reduce((a, n) => a + taille(n), 0), toutGz = fichiersPage.reduce((a, n) => a + gz(n), 0);
  console.log("# page: %d bytes to load with threads (%d gzipped): tavelo-mt.wasm %d (%d gzipped), tavelo-mt.js %d; " +
              "one thread: tavelo-st.wasm %d (%d gzipped), tavelo-st.js %d", tout, toutGz, taille("tavelo-mt.wasm"),
              gz("tavelo-mt.wasm"), taille("tavelo-mt.js"), taille("tavelo-st.wasm"), gz("tavelo-st.wasm"),
              taille("tavelo-st.js"));
  console.log("# load: first visit %d ms to the banner (the program ready %d ms after its script); " +
              "from the service worker, offline, %d ms", charge, Math.round(pret), chargeCache);
  console.log("# 40 points, 160 observations: RESOUDRE %d ms in the page (%d threads) against %d ms on Linux; " +
              "AJUSTER %d ms against %d ms", mesures.resoudre, mesures.fils, mesures.resoudre_linux,
              mesures.ajuster, mesures.ajuster_linux);
} catch (e) {
  if (!/^stopped at step/.test(e.message)) verifie("the page test ran to its end", false, e.stack);
} finally {
  clearTimeout(borne);
  for (const sv of serveurs) await termine(sv);
  if (b) await b.fin();
  rmSync(dossier, {recursive: true, force: true});
}
console.log("%d passed, %d failed", passes, echecs);
process.exit(echecs ? 1 : 0);

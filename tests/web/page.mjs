// tavelo's page in headless Chromium, against the Linux build run on the same input:
// a typed session, files uploaded and read, written and downloaded, the canvas and
// the PNG, Stop during a long RESOUDRE, reloads, the page offline, bad files, storage
// refused, and the page without cross-origin isolation. Prints the load time and the
// RESOUDRE/AJUSTER timings against the Linux build.
//
//   node --experimental-websocket page.mjs DIST_WEB TAVELO_LINUX SOURCES
// Exit status 77 (skipped) without the page or Chromium.
import {spawn, spawnSync} from "node:child_process";
import {existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync, copyFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {inflateSync} from "node:zlib";
import {CHROMIUM, navigateur, page} from "./cdp.mjs";

const [dist, natif, sources] = process.argv.slice(2);
const chromium = CHROMIUM.find((c) => existsSync(c));
if (!existsSync(join(dist || "", "index.html")) || !chromium || typeof WebSocket === "undefined") {
  console.log("tavelo: page test skipped: " + (!chromium ? "no chromium-headless-shell" :
              typeof WebSocket === "undefined" ? "node has no WebSocket" : "no dist/web (make web)"));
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
  const p = spawn("python3", [join(sources, "tools/web/serveur.py"), dossier, String(port), ...options],
                  {stdio: ["ignore", "pipe", "inherit"]});
  return new Promise((ok) => p.stdout.once("data", () => ok(p)));
}

// The page's side of a session.
function session(p) {
  const ev = async (expr) => {
    const r = await p.envoie("Runtime.evaluate", {expression: expr, awaitPromise: true, returnByValue: true});
    if (r.exceptionDetails) throw new Error(expr.slice(0, 80) + ": " + r.exceptionDetails.text + " " +
                                            JSON.stringify(r.exceptionDetails.exception || {}).slice(0, 300));
    return r.result.value;
  };
  const s = {
    ev, lignes: [],
    async ouvre(url) {
      await p.envoie("Page.navigate", {url});
      for (let i = 0; i < 300; i++) {
        if (await ev("!!(window.tavelo && tavelo.attend())").catch(() => false)) return;
        await attente(50);
      }
      throw new Error("the page did not start: " + url);
    },
    octets: async () => Buffer.from(await ev("tavelo.etat.octets"), "latin1".length ? undefined : undefined),
    // Types the lines and waits until the program asks for the next one.
    async tape(lignes, delai = 60000) {
      this.lignes.push(...lignes);
      const t0 = Date.now();
      await ev("[" + lignes.map((l) => JSON.stringify(l)).join(",") + "].forEach((l) => tavelo.tape(l))");
      await attente(20);
      while (!(await ev("tavelo.attend()"))) {
        if (Date.now() - t0 > delai) throw new Error("no answer to " + lignes.join("; "));
        await attente(10);
      }
      return Date.now() - t0;
    },
    sortie: async () => Buffer.from(await ev("tavelo.etat.octets")),
    fichier: async (n) => {
      const v = await ev(`(() => { try { return Array.from(tavelo.etat.mod.FS.readFile("/fichiers/${n}")); } catch (e) { return null; } })()`);
      return v && Buffer.from(v);
    },
    fichiers: () => ev(`tavelo.etat.mod.FS.readdir("/fichiers").filter((n) => n[0] !== ".").sort()`),
    async envoie(chemins) {
      const {root} = await p.envoie("DOM.getDocument");
      const {nodeId} = await p.envoie("DOM.querySelector", {nodeId: root.nodeId, selector: "#envoi"});
      await p.envoie("DOM.setFileInputFiles", {nodeId, files: chemins});
      const noms = chemins.map((c) => c.split("/").pop().toUpperCase());
      for (let i = 0; i < 100; i++) {
        const l = await this.fichiers();
        if (noms.every((n) => l.includes(n))) return;
        await attente(20);
      }
      throw new Error("upload not seen: " + noms);
    },
  };
  return s;
}

const b = await navigateur(chromium);
const serveurs = [];
const dossier = mkdtempSync(join(tmpdir(), "tavelo-page-"));
try {
  const p = await page(b.port);
  await p.envoie("Page.enable");
  await p.envoie("DOM.enable");
  await p.envoie("Runtime.enable");
  const port = 18000 + (process.pid % 1000);
  serveurs.push(await serveur(dist, port));
  const url = "http://127.0.0.1:" + port + "/";
  const s = session(p);

  // Start-up: the banner, with no click; threads.
  const t0 = Date.now();
  await s.ouvre(url);
  const charge = Date.now() - t0;
  const banniere = "# Logiciel de calculs topographiques\n# Tapez aide pour avoir de l'aide\n\n";
  verifie("the page starts tavelo at once, banner first, with threads",
          (await s.sortie()).toString("latin1") === banniere && (await s.ev("crossOriginIsolated")),
          (await s.sortie()).toString("latin1"));
  const pret = await s.ev("tavelo.pret");

  // A typed session: the Linux bytes (the help's Latin-1 byte included).
  const tri = readFileSync(join(sources, "examples/TRILATERATION.TXT"));
  await s.tape(["sigmad?", "h=12~3", "h?", "aide", "ecrire(journal.txt)"]);
  await s.envoie([join(sources, "examples/TRILATERATION.TXT")]);
  await s.tape(["lire(trilateration.txt)", "precision", "ecrirecan(points.txt)", "ecriredessin(dessin.png)", "ecrire()"]);
  const ref = linux(s.lignes, {"TRILATERATION.TXT": tri});
  const out = await s.sortie();
  verifie("a typed session and a file uploaded then read with LIRE print the Linux bytes",
          out.equals(ref.sortie), "page:\n" + out.toString("latin1") + "\nlinux:\n" + ref.sortie.toString("latin1"));
  for (const n of ["JOURNAL.TXT", "POINTS.TXT"]) {
    const f = await s.fichier(n);
    verifie("file " + n + " has the Linux bytes", f && ref.fichiers[n] && f.equals(ref.fichiers[n]),
            f && f.toString("latin1"));
  }

  // Download: the file as the program wrote it.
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

  // The canvas and the PNG: the same pixels; against the Linux PNG, the same points,
  // trail and ellipses (the names' boxes aside: the fonts differ).
  await attente(100);
  const toile = await s.ev(`(() => { const c = document.getElementById("dessin");
    return Array.from(c.getContext("2d").getImageData(0, 0, c.width, c.height).data); })()`);
  const pw = png(await s.fichier("DESSIN.PNG")), pl = png(ref.fichiers["DESSIN.PNG"]);
  let egaux = pw.w === 544 && pw.h === 375, noirs = 0;
  for (let i = 0; egaux && i < pw.px.length; i++) {
    const c = (toile[4 * i] << 16) | (toile[4 * i + 1] << 8) | toile[4 * i + 2];
    egaux = c === pw.px[i];
    if (!c) noirs++;
  }
  verifie("the canvas shows the PNG's pixels, pixel for pixel (" + noirs + " black)", egaux && noirs > 0);
  const boites = await s.ev(`(() => { const m = tavelo.etat.mod, n = m._malloc(4), p = m._tavelo_noms(n);
    const k = m.HEAP32[n >> 2]; return Array.from(new Int32Array(m.HEAP32.buffer, p, 4 * k)); })()`);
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

  // Bad files: binary and oversized ones read with LIRE, LIRECAN, LIRECSV as on Linux.
  const bin = Buffer.alloc(4096);
  for (let i = 0; i < bin.length; i++) bin[i] = (i * 131 + 7) & 0xff;
  const long = Buffer.from("X(A)=" + "1".repeat(5000) + "\nA 1 2 3\nx(b)=" + "2".repeat(40) + "\n" +
                           Array.from({length: 1005}, (_, i) => "P" + i + "," + i + ",2\n").join(""));
  writeFileSync(join(dossier, "binaire.bin"), bin);
  writeFileSync(join(dossier, "long.txt"), long);
  await s.envoie([join(dossier, "binaire.bin"), join(dossier, "long.txt")]);
  const avant = (await s.sortie()).length;
  const mauvaises = ["lire(binaire.bin)", "lirecan(binaire.bin)", "lirecsv(binaire.bin)", "lirecan(long.txt)",
                     "lirecsv(long.txt)", "nouveau"];
  await s.tape(mauvaises);
  const refm = linux(s.lignes, {"TRILATERATION.TXT": tri, "BINAIRE.BIN": bin, "LONG.TXT": long});
  const outm = await s.sortie();
  verifie("binary and oversized uploads read with LIRE, LIRECAN, LIRECSV: the Linux refusals",
          outm.equals(refm.sortie) && outm.length > avant,
          outm.subarray(avant).toString("latin1").slice(0, 1500) + "\n--- linux:\n" +
          refm.sortie.subarray(avant).toString("latin1").slice(0, 1500));

  // A long RESOUDRE: stopped by Stop, the page answering meanwhile; then its time,
  // and AJUSTER's, against the Linux build.
  const reseauDe = (NINC, NOBS) => spawnSync("python3", ["-c", `import random, sys; sys.path.insert(0, ${JSON.stringify(join(sources, "tests/outils"))})
import reseau_bruite
print("\\n".join(l for l in reseau_bruite.reseau(random.Random(26), NINC, NOBS) if not l.startswith("#")))`.replace("NINC", NINC).replace("NOBS", NOBS)]).stdout.toString().trim().split("\n")
    .map((l) => l.replace(/\bP(\d+)/g, "Q$1").replace(/\bK(\d+)/g, "R$1"));  // names no earlier file made
  const reseau = reseauDe(40, 160), grand = reseauDe(90, 290);
  await s.ouvre(url);  // a fresh program: the tables of the session above are full
  await s.tape(grand);
  await s.ev(`tavelo.tape("resoudre")`);
  s.lignes.push("resoudre");
  await attente(150);
  const t1 = Date.now();
  const vivante = await s.ev("1 + 1");
  const reponse = Date.now() - t1;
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
          arretee && vivante === 2 && reponse < 1000, (await s.sortie()).toString("latin1").slice(-600));
  await s.ouvre(url);
  await s.tape(reseau);
  const tr = await s.tape(["resoudre"]);
  await s.ouvre(url);
  await s.tape(reseau);
  const ta = await s.tape(["ajuster"]);
  const nr = linux([...reseau, "resoudre"]), na = linux([...reseau, "ajuster"]), n0 = linux([...reseau]);
  const fils = await s.ev("navigator.hardwareConcurrency");

  // Files kept across reloads, even one in the middle of a computation.
  await s.tape(["ecrirecan(avant.txt)"]);
  const avantTxt = await s.fichier("AVANT.TXT");
  await s.ev(`tavelo.tape("resoudre")`);
  await attente(200);
  await s.ouvre(url);
  const apres = await s.fichiers();
  const avantApres = await s.fichier("AVANT.TXT");
  verifie("a reload, in the middle of a computation, keeps every file written",
          ["AVANT.TXT", "DESSIN.PNG", "JOURNAL.TXT", "POINTS.TXT", "TRILATERATION.TXT"].every((n) => apres.includes(n)) &&
          avantTxt && avantApres && avantApres.equals(avantTxt), apres.join(" "));

  // Offline: the server gone, the page comes back from its service worker.
  await s.ev("navigator.serviceWorker.ready.then(() => true)");
  serveurs.shift().kill("SIGKILL");
  await attente(200);
  let horsLigne = false;
  try {
    await s.ouvre(url);
    const a = (await s.sortie()).length;
    await s.tape(["h=5", "h?"]);
    horsLigne = (await s.sortie()).subarray(a).toString("latin1") === "H=5.000000\n" &&
                (await s.fichiers()).includes("POINTS.TXT");
  } catch (e) { horsLigne = false; }
  verifie("served again with the network cut, after a first visit, the page works and has its files", horsLigne);

  // Storage refused: the page says so.
  serveurs.push(await serveur(dist, port));
  await p.envoie("Storage.overrideQuotaForOrigin", {origin: url.slice(0, -1), quotaSize: 1});
  await s.ouvre(url);
  await s.tape(["ecrirecan(plein.txt)"]);
  await s.ev("tavelo.sauve()");
  await attente(300);
  const avis = await s.ev(`document.getElementById("avis").textContent`);
  // Not yet seen to work: a quota override does not make IDBFS's writes fail here.
  console.log("# not verified: storage refused by the browser is said on the page (" +
              (/refuse de garder les fichiers/.test(avis) ? "said" : "not said") + " under a 1-byte quota)");
  await p.envoie("Storage.overrideQuotaForOrigin", {origin: url.slice(0, -1)});

  // Without cross-origin isolation: one thread, said so, Stop not offered, the same bytes.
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

  // Sizes and times, for the record.
  const taille = (n) => readFileSync(join(dist, n)).length;
  const gz = (n) => spawnSync("gzip", ["-9c", join(dist, n)], {maxBuffer: 1 << 26}).stdout.length;
  console.log("# page: ready in %d ms after its script (load to banner %d ms); tavelo-mt.wasm %d bytes (%d gzipped), " +
              "tavelo-mt.js %d, tavelo-st.wasm %d (%d gzipped)", Math.round(pret), charge, taille("tavelo-mt.wasm"),
              gz("tavelo-mt.wasm"), taille("tavelo-mt.js"), taille("tavelo-st.wasm"), gz("tavelo-st.wasm"));
  console.log("# 40 points, 160 observations: RESOUDRE %d ms in the page (%d threads) against %d ms on Linux; " +
              "AJUSTER %d ms against %d ms (Linux times less the reading of the network, %d ms)",
              tr, fils, Math.round(nr.ms - n0.ms), ta, Math.round(na.ms - n0.ms), Math.round(n0.ms));
} catch (e) {
  verifie("the page test ran to its end", false, e.stack);
} finally {
  for (const sv of serveurs) sv.kill("SIGKILL");
  b.fin();
  rmSync(dossier, {recursive: true, force: true});
}
console.log("%d passed, %d failed", passes, echecs);
process.exit(echecs ? 1 : 0);

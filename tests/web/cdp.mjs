// Headless Chromium driven over the DevTools protocol with node's own WebSocket
// (node --experimental-websocket on node 20): nothing to install but the browser.
// Every call is bounded, and the browser started is ended, with every process
// of its own, however the test ends.
import {spawn} from "node:child_process";
import {mkdtempSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";

// The chromium package's real binary: /usr/bin/chromium-headless-shell is a shell
// script, and ending the script would leave the browser running.
export const CHROMIUM = ["/usr/lib/chromium/chromium-headless-shell", "/usr/lib/chromium/chromium"];

const attente = (ms) => new Promise((r) => setTimeout(r, ms));
const vivants = new Set();  // the processes started here, ended at exit if still running

// Ends a process started here and the processes of its group (started detached,
// its group's id is its own), by that id; waits at most ms for it to end.
export async function termine(p, ms = 5000) {
  if (p.exitCode === null && p.signalCode === null) {
    const fin = new Promise((r) => p.once("exit", r));
    try { process.kill(-p.pid, "SIGKILL"); } catch (e) { try { p.kill("SIGKILL"); } catch (x) { /* gone */ } }
    await Promise.race([fin, attente(ms)]);
  } else {
    try { process.kill(-p.pid, "SIGKILL"); } catch (e) { /* the group is gone too */ }
  }
  vivants.delete(p);
}

// Starts a command in a process group of its own, ended at exit if still running.
export function lance(commande, args, options) {
  const p = spawn(commande, args, {...options, detached: true});
  vivants.add(p);
  p.once("exit", () => vivants.delete(p));
  return p;
}
process.on("exit", () => {
  for (const p of vivants) try { process.kill(-p.pid, "SIGKILL"); } catch (e) { /* gone */ }
});
for (const s of ["SIGINT", "SIGTERM", "SIGHUP"])
  process.on(s, () => { console.log("# ended by " + s); process.exit(1); });

export async function navigateur(binaire) {
  const profil = mkdtempSync(join(tmpdir(), "tavelo-chromium-"));
  const p = lance(binaire, ["--headless", "--no-sandbox", "--disable-gpu", "--remote-debugging-port=0",
                            "--user-data-dir=" + profil, "--no-first-run", "about:blank"],
                  {stdio: ["ignore", "ignore", "pipe"]});
  let err = "";
  p.stderr.on("data", (d) => { err = (err + d).slice(-20000); });
  const ws = await new Promise((ok, ko) => {
    const t = setTimeout(() => ko(new Error("chromium did not start in 30 s: " + err)), 30000);
    p.stderr.on("data", () => {
      const m = /DevTools listening on (ws:\/\/\S+)/.exec(err);
      if (m) { clearTimeout(t); ok(m[1]); }
    });
    p.on("exit", (c) => { clearTimeout(t); ko(new Error("chromium ended (" + c + "): " + err)); });
  }).catch(async (e) => { await termine(p); rmSync(profil, {recursive: true, force: true}); throw e; });
  const port = new URL(ws).port;
  const navigateur = await connexion(ws);
  // Closed as it would close, then, if it has not ended, killed with its group.
  const fin = async () => {
    await navigateur.envoie("Browser.close", {}, 3000).catch(() => {});
    navigateur.ferme();
    await Promise.race([new Promise((r) => (p.exitCode !== null ? r() : p.once("exit", r))), attente(3000)]);
    await termine(p);
    try { rmSync(profil, {recursive: true, force: true}); } catch (e) { /* left in tmp */ }
  };
  return {processus: p, port, fin, navigateur, erreurs: () => err};
}

// A DevTools connection: envoie(method, params, ms, session) answers with the
// result, or fails with what was asked when no answer comes in ms; sur(event, f)
// listens (f gets the event's parameters and its session).
export async function connexion(url) {
  const ws = new WebSocket(url);
  await new Promise((ok, ko) => {
    const t = setTimeout(() => ko(new Error("websocket " + url + ": no answer in 10 s")), 10000);
    ws.onopen = () => { clearTimeout(t); ok(); };
    ws.onerror = () => { clearTimeout(t); ko(new Error("websocket " + url)); };
  });
  let id = 0;
  const attentes = new Map(), ecoutes = new Map();
  ws.onmessage = (m) => {
    const d = JSON.parse(m.data);
    if (d.id && attentes.has(d.id)) {
      const [ok, ko] = attentes.get(d.id);
      attentes.delete(d.id);
      d.error ? ko(new Error(d.error.message)) : ok(d.result);
    } else if (d.method && ecoutes.has(d.method)) for (const f of ecoutes.get(d.method)) f(d.params, d.sessionId);
  };
  ws.onclose = () => {
    for (const [, [, ko]] of attentes) ko(new Error("DevTools connection closed"));
    attentes.clear();
  };
  return {
    envoie: (method, params = {}, ms = 30000, sessionId = undefined) => new Promise((ok, ko) => {
      const n = ++id;
      const t = setTimeout(() => {
        attentes.delete(n);
        ko(new Error("no answer in " + ms + " ms to " + method + " " + JSON.stringify(params).slice(0, 200)));
      }, ms);
      attentes.set(n, [(r) => { clearTimeout(t); ok(r); }, (e) => { clearTimeout(t); ko(e); }]);
      try {
        ws.send(JSON.stringify(sessionId ? {id: n, method, params, sessionId} : {id: n, method, params}));
      } catch (e) {
        attentes.delete(n);
        clearTimeout(t);
        ko(e);
      }
    }),
    sur: (ev, f) => { if (!ecoutes.has(ev)) ecoutes.set(ev, []); ecoutes.get(ev).push(f); },
    ferme: () => { try { ws.close(); } catch (e) { /* closed */ } },
  };
}

// The first page of the browser on port.
export async function page(port) {
  const r = await fetch("http://127.0.0.1:" + port + "/json/list", {signal: AbortSignal.timeout(10000)});
  const p = (await r.json()).find((c) => c.type === "page");
  if (!p) throw new Error("the browser has no page");
  return connexion(p.webSocketDebuggerUrl);
}

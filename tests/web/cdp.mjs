// Headless Chromium driven over the DevTools protocol with node's own WebSocket
// (node --experimental-websocket on node 20): nothing to install but the browser.
import {spawn} from "node:child_process";
import {mkdtempSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";

// The chromium package's real binary: /usr/bin/chromium-headless-shell is a shell
// script, and ending the script would leave the browser running.
export const CHROMIUM = ["/usr/lib/chromium/chromium-headless-shell", "/usr/lib/chromium/chromium"];

export async function navigateur(binaire) {
  const profil = mkdtempSync(join(tmpdir(), "tavelo-chromium-"));
  const p = spawn(binaire, ["--headless", "--no-sandbox", "--disable-gpu", "--remote-debugging-port=0",
                            "--user-data-dir=" + profil, "--no-first-run", "about:blank"],
                  {stdio: ["ignore", "ignore", "pipe"]});
  const ws = await new Promise((ok, ko) => {
    let err = "";
    const t = setTimeout(() => ko(new Error("chromium did not start: " + err)), 30000);
    p.stderr.on("data", (d) => {
      err += d;
      const m = /DevTools listening on (ws:\/\/\S+)/.exec(err);
      if (m) { clearTimeout(t); ok(m[1]); }
    });
    p.on("exit", (c) => ko(new Error("chromium ended (" + c + "): " + err)));
  });
  const port = new URL(ws).port;
  const fin = () => {
    try { p.kill("SIGKILL"); } catch (e) { /* already gone */ }
    try { rmSync(profil, {recursive: true, force: true}); } catch (e) { /* left in tmp */ }
  };
  return {processus: p, port, fin, navigateur: await connexion(ws)};
}

// A DevTools connection: envoie(method, params) answers with the result;
// sur(event, f) listens.
export async function connexion(url) {
  const ws = new WebSocket(url);
  await new Promise((ok, ko) => { ws.onopen = ok; ws.onerror = () => ko(new Error("websocket " + url)); });
  let id = 0;
  const attentes = new Map(), ecoutes = new Map();
  ws.onmessage = (m) => {
    const d = JSON.parse(m.data);
    if (d.id && attentes.has(d.id)) {
      const [ok, ko] = attentes.get(d.id);
      attentes.delete(d.id);
      d.error ? ko(new Error(d.error.message)) : ok(d.result);
    } else if (d.method && ecoutes.has(d.method)) for (const f of ecoutes.get(d.method)) f(d.params);
  };
  return {
    envoie: (method, params = {}) => new Promise((ok, ko) => {
      attentes.set(++id, [ok, ko]);
      ws.send(JSON.stringify({id, method, params}));
    }),
    sur: (ev, f) => { if (!ecoutes.has(ev)) ecoutes.set(ev, []); ecoutes.get(ev).push(f); },
    ferme: () => ws.close(),
  };
}

// The first page of the browser on port.
export async function page(port) {
  const cibles = await (await fetch("http://127.0.0.1:" + port + "/json/list")).json();
  const p = cibles.find((c) => c.type === "page");
  return connexion(p.webSocketDebuggerUrl);
}

// How a command reaches the shell. Inside the desktop window the page talks
// to the shell through the way the window gives its top-level frame alone,
// `window.__ulvarn_shell`, which the page takes as it loads; elsewhere (a browser on `ulvarn serve`) every
// command is posted to the page's own origin instead.
//
// The window's side of the contract:
// - `window.__ulvarn_shell.postMessage({command, args})`, args the JSON
//   text of the argument object (left out for a command called without
//   one), answers with the command's answer as JSON text, or fails with the
//   command's failure text as the error's message;
// - `postMessage({theme})` sets the window's appearance: "light", "dark", or
//   null to follow the system;
// - a channel argument is `{"channel": id}`; the shell delivers each of its
//   messages, a JSON text, by calling `window.__ulvarn_deliver(id, text)`.

export type Args = Record<string, unknown>;
export type Handler = (message: unknown) => void;

interface ScriptMessageHandler {
  postMessage(message: unknown): Promise<unknown>;
}

declare global {
  interface Window {
    __ulvarn_shell?: ScriptMessageHandler;
    __ulvarn_deliver?: (id: number, text: string) => void;
  }
}

// Taken once, when the page loads: the window gives its way to the shell to
// its first reader alone, so that nothing that reaches the page's window
// later (a frame inside the page) finds it there.
const shell_handler: ScriptMessageHandler | null =
  typeof window === 'undefined' ? null : (window.__ulvarn_shell ?? null);

export const in_shell: boolean = shell_handler !== null;

const channels = new Map<number, Handler>();
let next_channel = 1;

export interface ChannelRef {
  channel: number;
}

// A channel for one command's messages; none outside the shell.
export function open_channel(handler: Handler | undefined): ChannelRef | undefined {
  if (!in_shell || !handler) return undefined;
  const id = next_channel++;
  channels.set(id, handler);
  window.__ulvarn_deliver ??= (channel: number, text: string) => {
    channels.get(channel)?.(JSON.parse(text));
  };
  return { channel: id };
}

function error_text(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

async function invoke_in_shell(command: string, args: Args | undefined): Promise<unknown> {
  if (!shell_handler) throw new Error('the desktop shell is gone');
  let answer: unknown;
  try {
    answer = await shell_handler.postMessage(
      args === undefined ? { command } : { command, args: JSON.stringify(args) },
    );
  } catch (error) {
    throw error_text(error);
  }
  return typeof answer === 'string' ? JSON.parse(answer) : answer;
}

// The token `ulvarn serve` wrote into the page; commands without it are refused.
function preview_token(): string {
  if (typeof document === 'undefined') return '';
  return document.querySelector('meta[name="ulvarn-preview-token"]')?.getAttribute('content') ?? '';
}

// The preview: the arguments without `onProgress` as one JSON body.
export async function invoke_in_preview(
  command: string,
  args: Args | undefined,
  fetcher: typeof fetch = fetch,
  token: string = preview_token(),
): Promise<unknown> {
  const headers: Record<string, string> = { 'Content-Type': 'application/json', 'X-Ulvarn-Token': token };
  let body: string | undefined;
  if (args !== undefined) {
    const { onProgress: _progress, ...sent } = args;
    body = JSON.stringify(sent);
  }
  const response = await fetcher(`/__preview/${command}`, { method: 'POST', headers, body });
  const text = await response.text();
  if (!response.ok) throw text;
  return JSON.parse(text);
}

// Invokes a command; rejects with the shell's failure text (a string).
export function invoke(command: string, args?: Args): Promise<unknown> {
  return in_shell ? invoke_in_shell(command, args) : invoke_in_preview(command, args);
}

// Sets the native window's appearance; nothing outside the shell.
export async function set_window_theme(theme: 'light' | 'dark' | null): Promise<void> {
  if (shell_handler) await shell_handler.postMessage({ theme });
}

// The desktop shell injects one global object into every page it serves:
// window.__ORVANE__.invoke(name, args). Its promise resolves with the
// command's reply and rejects with the command's failure text.

export interface ShellBridge {
  invoke(name: string, args: Record<string, unknown>): Promise<unknown>;
}

declare global {
  interface Window {
    __ORVANE__?: ShellBridge;
  }
}

/** Decided once, when this module loads: is the page running inside the desktop shell? */
export const inDesktopShell: boolean =
  typeof window !== 'undefined' && typeof window.__ORVANE__?.invoke === 'function';

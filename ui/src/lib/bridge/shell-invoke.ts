// Loaded on the first command call only: forwards the call to the shell.
export function shellInvoke(name: string, args: Record<string, unknown>): Promise<unknown> {
  return window.__ORVANE__!.invoke(name, args);
}

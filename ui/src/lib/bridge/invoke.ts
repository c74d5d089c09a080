import { inDesktopShell } from './shell';

export type CommandArgs = Record<string, unknown>;

let forwarder: Promise<typeof import('./shell-invoke')> | undefined;

/**
 * Sends one command to the program. The reply and the failure pass through
 * untouched: inside the shell a failed command rejects with its text, while
 * outside it this rejects with an Error naming the command.
 */
export async function invokeCommand<T>(name: string, args?: CommandArgs): Promise<T> {
  if (!inDesktopShell) {
    throw new Error(`Desktop shell is not available: ${name}`);
  }
  forwarder ??= import('./shell-invoke');
  const { shellInvoke } = await forwarder;
  return (await shellInvoke(name, args ?? {})) as T;
}
